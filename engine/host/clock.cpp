/*
 * Reads the host's clock, so an engine must be running.
 */
#include "engine/host/clock.h"

#include "engine/engine.h"

UtcTime UtcNow() {
    return Engine::Current().Host().clock.Now();
}
