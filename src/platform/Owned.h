#pragma once

#include <memory>

namespace tansyfold {

/// A deleter that calls the given function.
template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

/// Sole ownership of an object of a C library, which the given function frees.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace tansyfold
