#pragma once
// The tools' sounds, made in code (mono, SoundRate). Loops (hum, hiss, strokes) come back to
// their first sample without a click; one-shots start and end at rest. Each takes a variant
// number: variants of one sound are interchangeable takes (another pitch, another seed).
#include <vector>

namespace Content::Audio {

// -- loops
std::vector<float> VacuumHum(int variant);
std::vector<float> SprayHiss(int variant);
std::vector<float> PolisherWhine(int variant);
std::vector<float> ScrubberStrokes(int variant);
std::vector<float> FoamGunFizz(int variant);
std::vector<float> WaterHoseStream(int variant);
std::vector<float> PressureWasherHiss(int variant);
std::vector<float> BrushStrokes(int variant);

// -- one-shots
std::vector<float> SuctionPop(int variant);
std::vector<float> PlasticClick(int variant);
std::vector<float> SprayBurst(int variant);
std::vector<float> ClothWipe(int variant);
std::vector<float> TrashRustle(int variant);
std::vector<float> WindowBreak(int variant);
std::vector<float> JobDoneChime(int variant);

} // namespace Content::Audio
