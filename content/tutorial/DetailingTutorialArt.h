#pragma once
// Generated art of the detailing hints: a pointing hand (index finger up, the fingertip at
// FingertipPixel of the picture), a disc and the strip's rounded end for the label.
#include "engine/core/Vector2.h"
#include "engine/ui/Sprite.h"

#include <memory>

namespace Content::DetailingTutorialArt {

inline constexpr int HandWidth = 200;
inline constexpr int HandHeight = 260;
inline constexpr Engine::Vector2 FingertipPixel{78.0f, 252.0f};

std::shared_ptr<Engine::Sprite> Hand();
// White, tinted by the image colour.
std::shared_ptr<Engine::Sprite> Disc();
// A white half disc, flat side on the left.
std::shared_ptr<Engine::Sprite> RoundEnd();

} // namespace Content::DetailingTutorialArt
