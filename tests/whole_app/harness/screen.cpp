/*
 * Tells what a player could see or touch at this moment, from the tree of nodes and the engine's
 * hit test. Nothing is cached, so an answer holds only until the app changes.
 */
#include "tests/whole_app/harness/screen.h"

#include "tools/playtest/inspection.h"

void ForEachActive(Node& node, const std::function<void(Node&)>& visit) {
    // An inactive node hides everything below it, active children included.
    if (!node.IsActive()) return;
    visit(node);
    for (int index = 0; index < node.ChildCount(); ++index) {
        ForEachActive(node.ChildAt(index), visit);
    }
}

Node* TopDialog(const Playtest& app) {
    Node* outermost = nullptr;
    for (Node* node = Input::HitTest(app.GetEngine().Root(), {}); node; node = node->Parent()) {
        // The climb goes on to the root, so of nested blockers the outermost wins.
        if (dynamic_cast<Blocker*>(node)) outermost = node;
    }
    return outermost;
}

std::vector<Button*> ReachableButtons(const Playtest& app, Node& scope) {
    std::vector<Button*> buttons;
    ForEachActive(scope, [&](Node& node) {
        auto* button = dynamic_cast<Button*>(&node);
        if (button && button->IsEnabled() && !WhyUnreachable(app.GetEngine(), node))
            buttons.push_back(button);
    });
    return buttons;
}
