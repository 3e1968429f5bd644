#pragma once

#include <utility>

#include "engine/core/app_state.h"
#include "engine/engine.h"

/// The base of a node that exists once and survives scene changes: `class X : public Service<X>`.
template <class T>
class Service : public Node {
public:
    /// Makes the service, unless it already runs: there is never a second copy.
    template <class... Arguments>
    static T& Install(Arguments&&... arguments) {
        if (!IsInstalled()) Engine::Current().Persistent().Add<T>(std::forward<Arguments>(arguments)...);
        return Instance();
    }

    static bool IsInstalled() { return static_cast<bool>(AppState<Slot>().live); }
    /// The service must have been installed; it counts as such from its constructor on.
    static T& Instance() { return static_cast<T&>(*AppState<Slot>().live); }

protected:
    explicit Service(std::string name) : Node({std::move(name)}) { AppState<Slot>().live = this; }

private:
    struct Slot {
        Handle<Node> live;
    };
};
