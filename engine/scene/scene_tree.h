#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

/// Owns the root, and calls the nodes' hooks at the moments that the engine chooses.
class SceneTree {
public:
    /// Makes the root. Not part of the constructor, because a node needs the running engine.
    void Plant();
    /// Destroys every node.
    void Fell();
    Node& Root() const { return *root; }

    /// Starts the new nodes at and below `scope`, and those that their hooks make.
    void RunFirstFrameHooks(const Node& scope);
    /// Updates the nodes at and below `scope`, in the order in which they asked for it.
    void RunUpdates(const Node& scope);
    void RunDeferredDestructions();
    /// Frees the nodes that have died. Only when none of their code can be running.
    void FreeTheDead() { dead.clear(); }
    void AnnouncePause(bool paused);
    void AnnounceQuit();

    /// Whether anything that shows may have changed since the last call.
    bool TakeRedrawRequest() { return std::exchange(redrawRequested, false); }

private:
    friend class Node;

    void AwaitFirstFrame(Node& node);
    void Kill(std::unique_ptr<Node> node);
    void ForEachNode(const std::function<void(Node&)>& visit);

    std::unique_ptr<Node> root;
    std::vector<Handle<Node>> awaitingFirstFrame;
    std::vector<Handle<Node>> updated;
    std::vector<Handle<Node>> doomed;
    std::vector<std::unique_ptr<Node>> dead;
    std::uint64_t lastInstanceId = 0;
    bool redrawRequested = true;
};
