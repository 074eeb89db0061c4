#pragma once
// The interface's sounds, made in code (mono, SoundRate): the button click and the fanfare of
// upgrades and unlocks.
#include <vector>

namespace Content::Audio {

std::vector<float> ButtonClick();
std::vector<float> Fanfare();

} // namespace Content::Audio
