#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tansyfold {

/// Finds resources by name: under the root first, then in each search folder.
class Files {
public:
    explicit Files(std::string root) : root_(std::move(root)) {}

    void addSearchPath(const std::string& folder) { folders_.push_back(folder + '/'); }

    bool exists(const std::string& name) const { return search(name).has_value(); }
    /// The full path of a resource that must be there; a missing one is logged as an error.
    std::optional<std::string> locate(const std::string& name) const;
    /// The bytes of a resource that must be there, or no more than its first `most`.
    std::optional<std::string> read(const std::string& name, std::size_t most = std::string::npos) const;

private:
    std::optional<std::string> search(const std::string& name) const;

    std::string root_;
    std::vector<std::string> folders_{""};
};

}  // namespace tansyfold
