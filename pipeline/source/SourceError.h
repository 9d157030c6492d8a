#pragma once

#include <stdexcept>
#include <string>

namespace tansyfold {

/// A mistake in a source file, worded as a compiler would: "file:line: error: what".
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& place, const std::string& what)
        : std::runtime_error(place + ": error: " + what) {}
};

/// A mistake found by code that does not know the place; its caller turns it into a SourceError.
class Mistake : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tansyfold
