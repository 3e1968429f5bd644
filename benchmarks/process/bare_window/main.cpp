// bare-window WIDTH HEIGHT: the least that shows a picture with SDL, and so the baseline for the
// app's process. It clears a window once, and waits to be ended.

#include <cstdlib>

#include <SDL.h>

int main(int argumentCount, char** arguments) {
    if (argumentCount != 3 || SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    // Without the flag, the renderer would make the window a second time.
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          SDL_atoi(arguments[1]), SDL_atoi(arguments[2]), SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return EXIT_FAILURE;

    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}
