/*
 * Links nodes into the scene tree, moves, finds and switches them, and takes them out. Ownership
 * passes by unique_ptr from Detach either to a new parent's Attach or to the tree's Kill. The tree
 * also keeps the lists of nodes that await their first frame, are updated or are doomed, while
 * delayed calls go to the engine's scheduler with the node as owner. Nearly everything here
 * reaches through the current engine, which must exist before the first node is made.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/engine.h"

namespace {

SceneTree& Tree() {
    return Engine::Current().Tree();
}

}  // namespace

Placement FullScreen(std::string name) {
    return {std::move(name), {}, Engine::Current().ViewSize()};
}

Node::Node(const Placement& placement)
    : name(placement.name),
      instanceId(++Tree().lastInstanceId),
      anchoredPosition(placement.at),
      size(placement.size),
      anchor(placement.anchor),
      pivot(placement.pivot) {}

Node::~Node() = default;

bool Node::IsInside(const Node& ancestor) const {
    for (const Node* node = this; node; node = node->parent) {
        if (node == &ancestor) return true;
    }
    return false;
}

Node* Node::FindNode(std::string_view path) const {
    const auto slash = path.find('/');
    // Takes the first child of that name and does not come back for a later namesake if the rest
    // of the path fails. Without a slash, substr yields the whole path.
    const auto child = std::ranges::find(children, path.substr(0, slash), &Node::name);
    if (child == children.end()) return nullptr;
    return slash == std::string_view::npos ? child->get() : (*child)->FindNode(path.substr(slash + 1));
}

void Node::FailToFind(std::string_view path) const {
    Fail(name + " has no " + std::string(path));
}

void Node::Attach(std::unique_ptr<Node> child) {
    if (!IsAlive()) {
        // Handed to the tree rather than freed here, because `Adopt` still returns a reference to
        // the child.
        Tree().Kill(std::move(child));
        return;
    }
    Node& added = *children.emplace_back(std::move(child));
    added.parent = this;
    // Needs the parent link set above, since the check walks up to the root.
    if (added.IsActiveInTree()) Tree().AwaitFirstFrame(added);
    added.RequestRedraw();
}

std::unique_ptr<Node> Node::Detach() {
    Require(parent != nullptr, "a node without a parent cannot be moved or destroyed");
    // Asked for while the node is still linked: without its parent it no longer counts as active
    // in the tree, and the request would be ignored.
    RequestRedraw();
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

void Node::SetParent(Node& newParent, Keep keep) {
    if (!IsAlive()) return;
    Require(!newParent.IsInside(*this), "a node cannot lie inside itself");
    // Worked out before the move, while the old parent still defines where the node is.
    const Vec2 position = keep == Keep::WORLD_POSITION ? newParent.WorldToLocal(WorldPosition()) : Position();
    newParent.Attach(Detach());
    // Set after the move, because the anchored offset depends on the new parent's size and pivot.
    SetPosition(position);
}

int Node::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::BringToFront() {
    if (!parent) return;
    const auto place = parent->children.begin() + SiblingIndex();
    // Moves the node to the end and keeps the others in order: bringing B to the front turns A, B,
    // C into A, C, B.
    std::rotate(place, place + 1, parent->children.end());
    RequestRedraw();
}

void Node::SendToBack() {
    if (!parent) return;
    const auto place = parent->children.begin() + SiblingIndex();
    std::rotate(parent->children.begin(), place, place + 1);
    RequestRedraw();
}

void Node::SetActive(bool value) {
    if (active == value) return;
    // Asked for on both sides of the change, as a request counts only while the node is active:
    // this one serves switching off, the one below switching on.
    RequestRedraw();
    active = value;
    if (!active) return;
    RequestRedraw();
    if (IsActiveInTree()) Tree().AwaitFirstFrame(*this);
    // Runs even if an inactive ancestor still keeps the node out of the active tree.
    OnActivate();
}

bool Node::IsActiveInTree() const {
    const Node* node = this;
    // Stops at the first inactive node or at the top, so an inactive node below the root, or a
    // branch that is not attached, does not end at the root.
    while (node->active && node->parent) {
        node = node->parent;
    }
    return node == Tree().root.get();
}

void Node::Destroy() {
    // A second call does nothing, since the node is no longer alive.
    if (IsAlive()) Tree().Kill(Detach());
}

void Node::DestroyAtEndOfFrame() {
    Tree().doomed.emplace_back(this);
}

void Node::DestroyAfter(float seconds) {
    CallAfter(seconds, [this] { Destroy(); });
}

void Node::DestroyChildren() {
    for (const auto& child : Children()) {
        // Destroying one child may destroy its siblings through their handlers, so each handle is
        // checked first.
        if (child) child->Destroy();
    }
}

void Node::SetWorldPosition(Vec2 position) {
    SetPosition(parent ? parent->WorldToLocal(position) : position);
}

Transform Node::WorldTransform() const {
    // Worked out anew through all ancestors on each call, so the cost grows with the depth.
    return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::CallAfter(float seconds, std::function<void()> call, std::string callName) {
    Engine::Current().GetScheduler().After(seconds, {this, std::move(call)}, std::move(callName));
}

void Node::CancelCalls(std::string_view callName) {
    Engine::Current().GetScheduler().Cancel(*this, callName);
}

void Node::SetUpdating(bool value) {
    if (updating == value) return;
    updating = value;
    auto& updated = Tree().updated;
    if (updating) {
        updated.emplace_back(this);
    } else {
        // Emptied, not erased: the list may be being walked.
        std::ranges::replace(updated, Handle<Node>(this), Handle<Node>());
    }
}

void Node::RequestRedraw() const {
    SceneTree& tree = Tree();
    // The flag is tested first, which spares the walk to the root once a redraw is already due.
    if (!tree.redrawRequested && IsActiveInTree()) tree.redrawRequested = true;
}
