#pragma once
// The measured share of each channel of a mask. Declared R, B, G, A; read and written by name.
#include <string>

namespace Cars::Coverage {

struct Ratios {
    float RatioR = 0.0f;
    float RatioB = 0.0f;
    float RatioG = 0.0f;
    float RatioA = 0.0f;

    // "(R, G, B, A)"
    std::string ToString() const;
};

} // namespace Cars::Coverage
