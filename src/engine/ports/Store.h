#pragma once

#include <optional>
#include <string>

namespace tansyfold {

/// Numbers that outlast a run, by key. A write is read back at once and made lasting by the next commit.
class Store {
public:
    virtual ~Store() = default;

    virtual std::optional<int> find(const std::string& key) const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    /// Saves all writes since the last commit, whole or not at all. The stage calls it after every frame, and
    /// when it ends.
    virtual void commit() = 0;

    int getInt(const std::string& key, int fallback) const { return find(key).value_or(fallback); }
    bool getBool(const std::string& key, bool fallback) const { return getInt(key, fallback) != 0; }
    void setBool(const std::string& key, bool value) { setInt(key, value); }
};

}  // namespace tansyfold
