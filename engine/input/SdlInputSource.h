#pragma once
// Window events (mouse, wheel, keys, close) from SDL. Does nothing unless SDL video was
// initialised, i.e. unless the renderer opened a window. Window points are mapped through the
// letterbox the screen is drawn in to the game's screen pixels, with a bottom-left origin.
#include "engine/input/IInputSource.h"

namespace Engine {

class SdlInputSource final : public IInputSource {
public:
    void Poll(InputSystem& input, double now) override;
};

} // namespace Engine
