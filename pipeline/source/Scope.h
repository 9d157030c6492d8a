#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tansyfold {

/// The variables of one stretch of a source, in front of those of the stretch around it.
struct Scope {
    const Scope* outer = nullptr;
    std::map<std::string, std::string, std::less<>> variables;

    const std::string* find(std::string_view name) const {
        if (const auto found = variables.find(name); found != variables.end()) return &found->second;
        return outer ? outer->find(name) : nullptr;
    }
};

}  // namespace tansyfold
