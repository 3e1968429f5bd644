/*
 * Looks at the app's state at one moment in two passes: it searches the active nodes for labels
 * that show the mark of a missing text, then builds the draw list and tests its corners. The first
 * failure ends the check with an `AppFault`.
 */
#include "tests/whole_app/harness/picture_check.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "tests/whole_app/harness/app_fault.h"
#include "tests/whole_app/harness/screen.h"

namespace {

/// Small pictures take the same paths, and their sprites are made sooner.
constexpr float PICTURE_SCALE = 0.25F;
constexpr const char* MISSING_TEXT_MARK = "[Null]";

}  // namespace

void PictureCheck::Check(Engine& engine) {
    ForEachActive(engine.Root(), [](Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        if (label && label->Text().find(MISSING_TEXT_MARK) != std::string::npos)
            throw AppFault(label->Text());
    });
    display.Update(engine, engine.Host().screenPixels * PICTURE_SCALE);
    if (display.List().vertices.empty()) throw AppFault("nothing is drawn in " + engine.SceneName());
    for (const Vertex& vertex : display.List().vertices) {
        // One test serves four numbers, since a NaN or an infinity among them leaves the sum not
        // finite.
        if (!std::isfinite(vertex.position.x + vertex.position.y + vertex.uv.x + vertex.uv.y))
            throw AppFault("a corner is drawn nowhere in " + engine.SceneName());
    }
}
