#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/core/require.h"

/// The base of whatever a `Handle` can refer to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { *stage = Stage::FREED; }

    bool IsAlive() const { return *stage == Stage::ALIVE; }

protected:
    void MarkDead() { *stage = Stage::DEAD; }

private:
    template <class>
    friend class Handle;

    enum class Stage { ALIVE, DEAD, FREED };
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(Stage::ALIVE);
};

/// A reference that turns empty when its object dies. `T` may be an interface that a node implements.
///
/// `->` and `*` still reach a dead node until its memory goes at the end of the frame, so a handler
/// may finish its work after it has destroyed its own dialog. After that they end the program.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <std::derived_from<Tracked> U>
    Handle(U* target) requires std::convertible_to<U*, T*> : object(target) {
        if (target) stage = static_cast<const Tracked*>(target)->stage;
    }

    template <std::derived_from<Tracked> U>
    Handle(U& target) requires std::convertible_to<U*, T*> : Handle(&target) {}

    template <class U>
    Handle(const Handle<U>& other) requires std::convertible_to<U*, T*>
        : object(other.Get()), stage(other ? other.stage : nullptr) {}

    /// Null once the object is dead.
    T* Get() const { return *this ? object : nullptr; }
    explicit operator bool() const { return stage && *stage == Tracked::Stage::ALIVE; }

    T* operator->() const {
        Require(stage && *stage != Tracked::Stage::FREED, "an empty handle was used");
        return object;
    }
    T& operator*() const { return *operator->(); }

    /// All empty handles are equal.
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    template <class>
    friend class Handle;

    T* object = nullptr;
    std::shared_ptr<const Tracked::Stage> stage;
};
