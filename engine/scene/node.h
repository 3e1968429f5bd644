#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"

class Painter;
struct Silhouette;

/// Points of a rectangle as fractions of its size, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 TOP_LEFT{0, 1};
inline constexpr Vec2 TOP{0.5F, 1};
inline constexpr Vec2 TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5F};
inline constexpr Vec2 CENTRE{0.5F, 0.5F};
inline constexpr Vec2 RIGHT{1, 0.5F};
inline constexpr Vec2 BOTTOM_LEFT{0, 0};
inline constexpr Vec2 BOTTOM{0.5F, 0};
inline constexpr Vec2 BOTTOM_RIGHT{1, 0};
}  // namespace Anchor

/// A new node's name and rectangle: its `pivot` stands `at` an offset from the parent's `anchor`.
struct Placement {
    std::string name{};
    Vec2 at{};
    Vec2 size{};
    Vec2 anchor = Anchor::CENTRE;
    Vec2 pivot = Anchor::CENTRE;
};

/// A placement that covers the screen, under a parent that stands at the screen's centre.
Placement FullScreen(std::string name);

/// A named rectangle in the scene tree. A parent owns its children and is drawn before them, and
/// they are drawn in order. A node's local space has its origin at the node's pivot.
class Node : public Tracked {
public:
    explicit Node(const Placement& placement = {});
    ~Node() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// Never the same for two nodes of one run.
    std::uint64_t InstanceId() const { return instanceId; }

    // The tree

    /// Makes a `T` as the last child. Its constructor runs before it has a parent.
    template <class T = Node, class... Arguments>
    T& Add(const Placement& placement, Arguments&&... arguments) {
        return Adopt(std::make_unique<T>(placement, std::forward<Arguments>(arguments)...));
    }
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return Adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    Node* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& ChildAt(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    /// True for the node itself, too.
    bool IsInside(const Node& ancestor) const;

    /// The children that are a `T`, in order: a snapshot, safe to walk while the tree changes.
    template <class T = Node>
    std::vector<Handle<T>> Children() const {
        std::vector<Handle<T>> found;
        for (const auto& child : children) {
            if (auto* typed = dynamic_cast<T*>(child.get())) found.emplace_back(typed);
        }
        return found;
    }

    /// The node at a path of child names, such as "Mask/Line1", active or not; null without one.
    template <class T = Node>
    T* Find(std::string_view path) const {
        return dynamic_cast<T*>(FindNode(path));
    }
    /// As `Find`, for a node that must be there.
    template <class T = Node>
    T& Get(std::string_view path) const {
        T* found = Find<T>(path);
        if (!found) FailToFind(path);
        return *found;
    }

    enum class Keep { WORLD_POSITION, LOCAL_POSITION };
    /// Becomes the last child of `newParent`. The node's own scale and rotation stay as they are.
    void SetParent(Node& newParent, Keep keep = Keep::WORLD_POSITION);
    int SiblingIndex() const;
    void BringToFront();
    void SendToBack();

    /// An inactive node and all below it are not drawn, hit or updated. Tweens and routines go on.
    void SetActive(bool value);
    bool IsActive() const { return active; }
    bool IsActiveInTree() const;

    // The end of a node

    /// Leaves the tree and is dead, with all below it, from now on. The memory lasts to the end of
    /// the frame, so a node may destroy itself in its own handler, tween or routine.
    void Destroy();
    void DestroyAtEndOfFrame();
    void DestroyAfter(float seconds);
    void DestroyChildren();

    // Place and look

    /// The pivot's position in the parent's local space.
    Vec2 Position() const { return AnchorPoint() + anchoredPosition; }
    void SetPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    /// The pivot's offset from the anchor; the same as `Position` while anchors and pivots are centred.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { SetVisibly(anchoredPosition, position); }
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 position);

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { SetVisibly(size, value); }
    Vec2 Pivot() const { return pivot; }
    /// The pivot keeps its position, so the rectangle and the children shift.
    void SetPivot(Vec2 value) { SetVisibly(pivot, value); }
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value) { SetVisibly(scale, value); }
    void SetScale(float value) { SetScale({value, value}); }
    /// Degrees, counter-clockwise.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees) { SetVisibly(rotation, degrees); }
    /// Applies to all below, too. A transparent node can still be hit.
    float Opacity() const { return opacity; }
    void SetOpacity(float value) { SetVisibly(opacity, value); }

    /// A mask shows, and lets the pointer reach, only what of its children lies inside it: inside
    /// its rectangle, or for an image inside its sprite.
    void SetMasking(bool value) { SetVisibly(masking, value); }
    bool IsMasking() const { return masking; }

    Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    Transform LocalTransform() const { return Transform::From(Position(), rotation, scale); }
    Transform WorldTransform() const;
    Vec2 LocalToWorld(Vec2 point) const { return WorldTransform().Apply(point); }
    Vec2 WorldToLocal(Vec2 point) const { return WorldTransform().Unapply(point); }

    // Delayed calls

    /// Calls `call` after `seconds` of game time, unless the node has died or cancelled it by name.
    void CallAfter(float seconds, std::function<void()> call, std::string callName = "");
    void CancelCalls(std::string_view callName);

protected:
    /// The first-frame hook: once, in the first frame in which the node is active in the tree.
    virtual void OnStart() {}
    /// Each frame after the first-frame hook, while the node is active and `SetUpdating` is on.
    virtual void OnUpdate() {}
    /// `SetActive` has switched this very node on.
    virtual void OnActivate() {}
    /// The node has just died, also by a scene change or a quit. Its children have been told first.
    virtual void OnDestroy() {}
    /// The app has gone to the background or behind a full-screen advert, or has come back.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    void SetUpdating(bool value);

    /// Paints the node itself, in its local space.
    virtual void Draw(Painter& /*painter*/) const {}
    /// The outline that the node masks its children with; null for its rectangle.
    virtual const Silhouette* MaskShape(Painter& /*painter*/) const { return nullptr; }

    /// A passing change to how a node and all below it are drawn, which leaves its values alone.
    struct Emphasis {
        float scale = 1;
        float opacity = 1;
    };
    virtual Emphasis CurrentEmphasis() const { return {}; }

    /// Every value that shows is set through this, so that a screen at rest is never drawn again.
    template <class T>
    void SetVisibly(T& field, const T& value) {
        if (field == value) return;
        field = value;
        RequestRedraw();
    }
    void RequestRedraw() const;

private:
    friend class SceneTree;
    friend class Painter;

    template <class T>
    T& Adopt(std::unique_ptr<T> child) {
        T& added = *child;
        Attach(std::move(child));
        return added;
    }
    void Attach(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    Node* FindNode(std::string_view path) const;
    [[noreturn]] void FailToFind(std::string_view path) const;
    Vec2 AnchorPoint() const { return parent ? (anchor - parent->pivot) * parent->size : Vec2{}; }

    std::string name;
    std::uint64_t instanceId;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;

    Vec2 anchoredPosition;
    Vec2 size;
    Vec2 anchor;
    Vec2 pivot;
    Vec2 scale{1, 1};
    float rotation = 0;
    float opacity = 1;
    bool active = true;
    bool masking = false;
    bool started = false;
    bool updating = false;
};
