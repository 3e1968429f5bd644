#pragma once

#include <cstddef>
#include <memory>
#include <vector>

/// One object of each type, made at its first use. The engine owns the only registry, so all
/// process-wide state ends with it and a new engine is a true relaunch.
class StateRegistry {
public:
    static StateRegistry& Current();

    template <class T>
    T& Get() {
        static const std::size_t SLOT = NewSlot();
        if (SLOT >= slots.size() || !slots[SLOT]) {
            // Made before the list is touched: a constructor may ask for other state.
            auto state = std::make_shared<T>();
            if (SLOT >= slots.size()) slots.resize(SLOT + 1);
            slots[SLOT] = std::move(state);
        }
        return *static_cast<T*>(slots[SLOT].get());
    }

private:
    static std::size_t NewSlot();

    std::vector<std::shared_ptr<void>> slots;
};

/// The running app's `T`. A static class keeps its fields in a private struct and reaches them here.
template <class T>
T& AppState() {
    return StateRegistry::Current().Get<T>();
}
