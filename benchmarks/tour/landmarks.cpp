/*
 * Makes one visit with a frame runner that runs and paints each frame, then notes what it shows.
 * Arrivals, dialogs and the busiest frame count only in the stop's own scene, while the maximum of
 * draw calls covers the opening and the hub too.
 */
#include "benchmarks/tour/landmarks.h"

#include <algorithm>
#include <utility>

#include "benchmarks/support/stage.h"
#include "engine/ui/touch_area.h"
#include "tools/playtest/playtest.h"

namespace {

void ForEachActive(Node& node, const std::function<void(Node&)>& visit) {
    // An inactive node hides its whole subtree, so active children below it are not visited.
    if (!node.IsActive()) return;
    visit(node);
    for (int index = 0; index < node.ChildCount(); ++index) {
        ForEachActive(node.ChildAt(index), visit);
    }
}

}  // namespace

Landmarks FindLandmarks(const Stop& stop) {
    Landmarks found;
    Stage stage;
    int frame = 0;
    std::string scene;
    std::vector<Handle<Node>> knownDialogs;

    const auto noteDialog = [&](Node& node) {
        // A dead dialog's handle gives null, so a new dialog at the same address still counts as
        // new.
        const auto isThisOne = [&](const Handle<Node>& known) { return known.Get() == &node; };
        if (!dynamic_cast<Blocker*>(&node)) return;
        if (std::ranges::any_of(knownDialogs, isThisOne)) return;
        knownDialogs.emplace_back(node);
        // When two dialogs appear in one frame, the first one visited keeps the entry.
        found.dialogs.emplace(frame, node.Name());
    };

    // Declared after everything that the runner refers to, so it is destroyed first.
    Playtest app;
    app.SetFrameRunner([&](Engine& engine) {
        engine.RunFrame();
        stage.Paint(engine);
        const std::string lastScene = std::exchange(scene, engine.SceneName());
        if (scene == stop.scene) {
            if (lastScene != scene) found.arrivals.push_back(frame);
            ForEachActive(engine.Root(), noteDialog);
            if (const int triangles = static_cast<int>(stage.List().indices.size() / 3);
                triangles > found.triangles) {
                // Only a strictly larger count gets here, so the earliest of equal frames stays
                // the busiest.
                found.triangles = triangles;
                found.busiest = frame;
            }
        }
        found.drawCalls = std::max(found.drawCalls, stage.DrawCalls());
        ++frame;
    });
    BeginTour(app);
    Visit(app, stop);
    return found;
}
