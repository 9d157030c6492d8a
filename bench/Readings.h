#pragma once

#include <map>
#include <string>
#include <vector>

namespace tansyfold {

/// What one or more runs of a probe told, by name.
class Readings {
public:
    /// Runs a program of the build folder to its end, on a shader cache of its own that starts empty, and
    /// adds what it told. The moment of its first picture is added as "launch", counted from its start.
    /// Throws if it fails.
    void runProbe(const std::string& program, const std::string& arguments = "");

    /// The median of the runs.
    double operator[](const std::string& name) const { return median(name).value; }
    const std::string& placeOf(const std::string& name) const { return median(name).place; }

private:
    struct Reading {
        double value = 0;
        std::string place;
    };

    void add(const std::string& name, const Reading& reading);
    const Reading& median(const std::string& name) const;

    /// Each from least to greatest.
    std::map<std::string, std::vector<Reading>> readings_;
};

}  // namespace tansyfold
