#pragma once
// What a pixel counter found: per channel the texels whose byte reached the threshold, and how
// many texels it counted. Failed marks a count that read nothing (a failed read-back or a
// texture without texels): its zeros say nothing about the mask.
#include <string>

namespace Cars::Coverage {

class TexturePixelsCalculatorResult {
public:
    int CountR = 0;
    int CountG = 0;
    int CountB = 0;
    int CountA = 0;
    int TotalPixelsCount = 0;
    bool Failed = false;

    float RatioR() const { return Share(CountR); }
    float RatioG() const { return Share(CountG); }
    float RatioB() const { return Share(CountB); }
    float RatioA() const { return Share(CountA); }

    void Reset();
    // "TexturePixelsCalculatorResult_Count(R, G, B, A)"
    std::string ToString() const;

private:
    float Share(int count) const { return static_cast<float>(count) / static_cast<float>(TotalPixelsCount); }
};

} // namespace Cars::Coverage
