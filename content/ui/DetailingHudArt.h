#pragma once
// Generated art of the detailing HUD and controls, in the hub's palette: the hold ring's fill
// frames, the crosshair's corners, chevrons, the completed mark, the stage tools' pictures and
// the happiness scale.
#include "engine/ui/Sprite.h"
#include "ui/gameplay/EStageProgressToolIcon.h"

#include <memory>

namespace Content::DetailingHudArt {

// A white ring arc filling clockwise from the top: frame 0 empty, frame RingFrameCount - 1
// full. Each frame is drawn when first asked for.
inline constexpr int RingFrameCount = 41;
std::shared_ptr<Engine::Sprite> RingFrame(int frame);
// The dark disc and faint track under the ring.
std::shared_ptr<Engine::Sprite> RingBack();
// One white corner of the crosshair; left/top pick which corner.
std::shared_ptr<Engine::Sprite> CrosshairCorner(bool left, bool top);
// A white chevron pointing right, or left.
std::shared_ptr<Engine::Sprite> Chevron(bool right);
// A white tick on a green disc.
std::shared_ptr<Engine::Sprite> CompletedMark();
// A white camera turning around, for the view buttons.
std::shared_ptr<Engine::Sprite> TurnArrow(bool clockwise);
// The tool-skin shop's button picture.
std::shared_ptr<Engine::Sprite> SkinBrush();
std::shared_ptr<Engine::Sprite> ToolPicture(UI::EStageProgressToolIcon tool);
// The happiness scale: red, amber, green from left to right, rounded.
std::shared_ptr<Engine::Sprite> HappinessScale(int width, int height);
// A downward pointer over the scale.
std::shared_ptr<Engine::Sprite> ScalePointer();
// A sad and a happy face for the ends of the scale.
std::shared_ptr<Engine::Sprite> Face(bool happy);

} // namespace Content::DetailingHudArt
