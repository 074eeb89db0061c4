#pragma once
// The exterior body's progress for one mask set: the share, how many masks count and how many
// of them have a measurement yet.
#include <string>

namespace Cars::CarElements {

struct CarExteriorRatioInfo {
    float Ratio = 0.0f; // the producer says which share; -1 while none of its masks has a measurement
    int TotalContributors = 0;
    int ActiveContributors = 0;

    // "(Ratio: 0.5, TotalContributors: 3, ActiveContributors: 2)"
    std::string ToString() const;
};

} // namespace Cars::CarElements
