/*
 * Runs the lifecycle of a tree of nodes: first-frame hooks, updates, deferred destruction, pause
 * and quit. Nodes wait in queues of handles, and each run skips the handles whose node has gone.
 * Kill moves a subtree into `dead`, where its memory stays valid until FreeTheDead clears it.
 */
#include "engine/scene/scene_tree.h"

namespace {

// For a root with children A and B the order is A, B, root, so Kill calls a child's OnDestroy
// before its parent's.
void CollectChildrenFirst(Node& node, std::vector<Node*>& nodes) {
    for (int index = 0; index < node.ChildCount(); ++index) {
        CollectChildrenFirst(node.ChildAt(index), nodes);
    }
    nodes.push_back(&node);
}

/// A snapshot, whose pointers hold to the end of the frame whatever the nodes' hooks do.
std::vector<Node*> NodesOf(Node& top) {
    std::vector<Node*> nodes;
    CollectChildrenFirst(top, nodes);
    return nodes;
}

}  // namespace

void SceneTree::Plant() {
    root = std::make_unique<Node>(FullScreen("Root"));
}

void SceneTree::Fell() {
    Kill(std::move(root));
    FreeTheDead();
}

void SceneTree::AwaitFirstFrame(Node& node) {
    if (!node.active) return;
    if (!node.started) awaitingFirstFrame.emplace_back(node);
    for (const auto& child : node.children) {
        AwaitFirstFrame(*child);
    }
}

void SceneTree::RunFirstFrameHooks(const Node& scope) {
    std::vector<Handle<Node>> outside;
    while (!awaitingFirstFrame.empty()) {
        // Emptying the queue first lets OnStart queue further nodes without disturbing this loop;
        // the outer loop then takes those too.
        for (const auto& node : std::exchange(awaitingFirstFrame, {})) {
            if (!node || node->started || !node->IsActiveInTree()) continue;
            if (node->IsInside(scope)) {
                node->started = true;
                node->OnStart();
            } else {
                // Kept apart, because putting it back into the queue here would keep the outer
                // loop from ending.
                outside.push_back(node);
            }
        }
    }
    awaitingFirstFrame = std::move(outside);
}

void SceneTree::RunUpdates(const Node& scope) {
    // Fixed beforehand, so that nodes which a hook appends wait for the next run.
    const std::size_t count = updated.size();
    for (std::size_t index = 0; index < count; ++index) {
        Node* node = updated[index].Get();
        if (node && node->started && node->IsActiveInTree() && node->IsInside(scope)) node->OnUpdate();
    }
    std::erase(updated, nullptr);
}

void SceneTree::RunDeferredDestructions() {
    for (const auto& node : std::exchange(doomed, {})) {
        if (node) node->Destroy();
    }
}

void SceneTree::Kill(std::unique_ptr<Node> node) {
    const std::vector<Node*> dying = NodesOf(*node);
    dead.push_back(std::move(node));
    // The whole subtree is marked before the first OnDestroy, so no hook finds a half-living
    // subtree.
    for (Node* each : dying) {
        each->MarkDead();
    }
    for (Node* each : dying) {
        each->OnDestroy();
    }
}

void SceneTree::ForEachNode(const std::function<void(Node&)>& visit) {
    for (Node* node : NodesOf(*root)) {
        if (node->IsAlive()) visit(*node);
    }
}

void SceneTree::AnnouncePause(bool paused) {
    ForEachNode([paused](Node& node) {
        if (node.started) node.OnApplicationPause(paused);
    });
}

void SceneTree::AnnounceQuit() {
    ForEachNode([](Node& node) { node.OnApplicationQuit(); });
}
