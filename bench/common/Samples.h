#pragma once

#include <algorithm>
#include <vector>

namespace orbilune {

/// One measure, taken many times.
class Samples {
public:
    void add(double value) { values_.push_back(value); }

    std::size_t count() const { return values_.size(); }
    double median() const { return quantile(0.5); }
    double highest() const { return quantile(1); }

    /// The value that `share` of the samples do not exceed. There must be a sample.
    double quantile(double share) const
    {
        std::vector<double> sorted = values_;
        std::ranges::sort(sorted);
        return sorted.at(static_cast<std::size_t>(share * static_cast<double>(count() - 1)));
    }

private:
    std::vector<double> values_;
};

} // namespace orbilune
