/*
 * Reaches the registry through the current engine.
 */
#include "engine/core/app_state.h"

#include "engine/engine.h"

StateRegistry& StateRegistry::Current() {
    return Engine::Current().States();
}

std::size_t StateRegistry::NewSlot() {
    // Counts for the whole process, because each type keeps its slot number when a new engine
    // starts.
    static std::size_t slotCount = 0;
    return slotCount++;
}
