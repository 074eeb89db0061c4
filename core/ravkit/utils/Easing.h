#pragma once
// Easing curves on t in [0, 1]. Each in-out curve takes its first half while t < 0.5.

namespace Ravkit::Modules::Utils {

class Easing {
public:
    static float Linear(float t);
    static float InQuad(float t);
    static float OutQuad(float t);
    static float InOutQuad(float t);
    static float InCubic(float t);
    static float OutCubic(float t);
    static float InOutCubic(float t);
    static float InQuart(float t);
    static float OutQuart(float t);
    static float InOutQuart(float t);
    static float InQuint(float t);
    static float OutQuint(float t);
    static float InOutQuint(float t);
};

} // namespace Ravkit::Modules::Utils
