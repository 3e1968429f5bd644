#include "app/app.h"

#include "app/scenes.h"

App::App(const EngineHost& host, const std::string& scene) : engine(host) {
    RegisterScenes(engine);
    OpenFirstScene(engine, scene);
}
