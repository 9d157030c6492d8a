#pragma once

#include <memory>

namespace tansyfold {

/// Remembers a node without owning it. It reads as null from the moment the node, or one above it, is
/// removed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* node) : node_(node) {
        if (node) life_ = node->life();
    }
    Handle(T& node) : Handle(&node) {}

    T* get() const { return life_.expired() ? nullptr : node_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* node_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace tansyfold
