#pragma once

#include <string>
#include <vector>

namespace tansyfold {

/// Many measurements of one thing in milliseconds, of which the worst is remembered with its place.
class Timings {
public:
    void add(double milliseconds, const std::string& place);
    /// Tells the mean as `name`; as "usual-name", what 99 in 100 stay within; and "worst-name".
    void tell(const std::string& name) const;

private:
    static constexpr double kStep = 0.01;

    /// Counted in steps, since keeping each would show in the memory that is being measured.
    std::vector<int> counts_ = std::vector<int>(1000);
    double sum_ = 0;
    double worst_ = 0;
    std::string worstPlace_;
};

}  // namespace tansyfold
