#pragma once

#include "engine/Stage.h"

namespace tansyfold {

/// Base of a class with one instance, made on first use and kept for as long as the stage.
template <class T>
class Singleton {
public:
    static T& getInstance() { return stage().instance<T>(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
};

}  // namespace tansyfold
