#pragma once

#include <utility>

#include "engine/engine.h"

/// Makes a callback for the platform that runs `handler` at the start of the next frame. The result
/// is dropped if `receiver` is gone by then, which it is once its launch has ended.
template <class Handler>
auto OnMainLoop(const Tracked& receiver, Handler handler) {
    return [alive = Handle<const Tracked>(receiver), handler = std::move(handler)](auto... result) {
        if (!alive) return;
        Engine::Current().Post([alive, handler, result...] {
            if (alive) handler(result...);
        });
    };
}
