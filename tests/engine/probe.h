/*
 * Gives tests a node with replaceable hooks and a way to log calls: the overrides forward to
 * function fields, and Note makes callbacks that append a fixed entry to a trace.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

using Trace = std::vector<std::string>;

/// A node whose hooks a test fills in.
struct Probe : Node {
    explicit Probe(const Placement& placement = {}) : Node(placement) { SetUpdating(true); }

    // The hooks default to empty lambdas, since calling an empty std::function would throw.
    std::function<void()> onStart = [] {};
    std::function<void()> onUpdate = [] {};
    std::function<void()> onDestroy = [] {};
    std::function<void(bool)> onPause = [](bool) {};

    void OnStart() override { onStart(); }
    void OnUpdate() override { onUpdate(); }
    void OnDestroy() override { onDestroy(); }
    void OnApplicationPause(bool paused) override { onPause(paused); }
};

// Keeps a reference to the trace but its own copy of the entry, so the trace must outlive the
// callback.
inline std::function<void()> Note(Trace& trace, std::string entry) {
    return [&trace, entry = std::move(entry)] { trace.push_back(entry); };
}
