// Nobody can listen here, so each category's clips are held to the measurable shape of what
// they name: where their energy lies (hiss high, hum low), how their loudness moves (a steady
// motor, rhythmic strokes, a struck one-shot that decays, a wipe that swells) and how long a
// one-shot rings. Read through the shipped sound pack, so a category wired to the wrong takes
// fails too.
#include "content/ContentCatalogue.h"
#include "content/audio/SoundLibrary.h"
#include "content/audio/Synth.h"
#include "detailing/tools/sfx/ToolsSFXPackSO.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "tests/support/FrameDriver.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

using Content::Audio::Biquad;
using Detailing::Tools::ToolsSFXCategory;
using Engine::Testing::FrameDriver;

namespace {

struct Shape {
    float highShare;   // energy above 2 kHz
    float lowShare;    // energy below 500 Hz
    float quietest;    // the quietest window (50 ms) against the loudest
    float loudestAt;   // seconds to the loudest window
    float tailLevel;   // the last window against the loudest
    float ringSeconds; // from the start to the last window within 30 dB of the loudest
    float length;
};

double Energy(const std::vector<float>& s)
{
    double sum = 0.0;
    for (float v : s)
        sum += static_cast<double>(v) * v;
    return sum;
}

float Share(std::vector<float> s, Biquad filter, double total)
{
    for (float& v : s)
        v = filter.Process(v);
    return static_cast<float>(Energy(s) / total);
}

Shape Measure(const std::vector<float>& s, int rate)
{
    Shape shape{};
    const double total = Energy(s);
    shape.highShare = Share(s, Biquad::HighPass(2000.0f, 0.7f, rate), total);
    shape.lowShare = Share(s, Biquad::LowPass(500.0f, 0.7f, rate), total);
    // 50 ms windows, shorter for a clip too short to hold six of them.
    const float windowSeconds = std::min(0.05f, static_cast<float>(s.size()) / static_cast<float>(rate) / 6.0f);
    const size_t window = static_cast<size_t>(windowSeconds * static_cast<float>(rate));
    std::vector<float> levels;
    for (size_t at = 0; at + window <= s.size(); at += window) {
        const std::vector<float> part(s.begin() + static_cast<std::ptrdiff_t>(at), s.begin() + static_cast<std::ptrdiff_t>(at + window));
        levels.push_back(static_cast<float>(std::sqrt(Energy(part) / static_cast<double>(window))));
    }
    const auto loudest = std::max_element(levels.begin(), levels.end());
    shape.quietest = *std::min_element(levels.begin(), levels.end()) / *loudest;
    shape.loudestAt = static_cast<float>(loudest - levels.begin()) * windowSeconds;
    shape.tailLevel = levels.back() / *loudest;
    for (size_t k = 0; k < levels.size(); ++k)
        if (levels[k] >= *loudest * 0.0316f)
            shape.ringSeconds = static_cast<float>(k + 1) * windowSeconds;
    shape.length = static_cast<float>(s.size()) / static_cast<float>(rate);
    return shape;
}

std::vector<float> Samples(Engine::AudioClip& clip)
{
    std::vector<float> s(static_cast<size_t>(clip.samples() * clip.channels()));
    clip.GetData(s, 0);
    if (clip.channels() == 1)
        return s;
    std::vector<float> first(static_cast<size_t>(clip.samples()));
    for (size_t i = 0; i < first.size(); ++i)
        first[i] = s[i * static_cast<size_t>(clip.channels())];
    return first;
}

// What a category's takes must measure: an unset bound is not checked.
struct Expect {
    ToolsSFXCategory category;
    const char* what;
    std::optional<float> minHigh, maxHigh, minLow;
    std::optional<float> minQuietest, maxQuietest; // steady loops vs strokes
    std::optional<float> maxLoudestAt;             // struck: loudest at once
    std::optional<float> minLoudestAt;             // swelling: not a hit
    std::optional<float> minRing;                  // rings on this long
};

const Expect Expectations[] = {
    {ToolsSFXCategory::VacuumConstant, "a steady low motor hum", {}, 0.35f, 0.4f, 0.6f, {}, {}, {}, {}},
    {ToolsSFXCategory::PolishingMachine, "a steady whine below the hiss range", {}, 0.15f, 0.35f, 0.6f, {}, {}, {}, {}},
    {ToolsSFXCategory::SprayConstant, "a steady high hiss", 0.85f, {}, {}, 0.5f, {}, {}, {}, {}},
    {ToolsSFXCategory::PressureWasher, "a steady high jet", 0.8f, {}, {}, 0.6f, {}, {}, {}, {}},
    {ToolsSFXCategory::WaterHose, "a steady broad rush, lows and highs", 0.15f, 0.6f, 0.08f, 0.4f, {}, {}, {}, {}},
    {ToolsSFXCategory::FoamGun, "a fizz, mostly high, never gone", 0.5f, {}, {}, 0.4f, {}, {}, {}, {}},
    {ToolsSFXCategory::Scrubber, "strokes that come and go", 0.4f, {}, {}, {}, 0.5f, {}, {}, {}},
    {ToolsSFXCategory::Brush, "bright bristle strokes, lifted between", 0.8f, {}, {}, {}, 0.2f, {}, {}, {}},
    {ToolsSFXCategory::VacuumParticleSuction, "a low thup, struck", {}, 0.3f, 0.5f, {}, {}, 0.05f, {}, {}},
    {ToolsSFXCategory::InteriorAssembly, "a snap with a knock, struck", {}, 0.3f, 0.5f, {}, {}, 0.05f, {}, {}},
    {ToolsSFXCategory::SprayOneShot, "a burst of high hiss", 0.9f, {}, {}, {}, {}, {}, {}, 0.2f},
    {ToolsSFXCategory::ClothWipe, "a rub that swells, no hit", 0.3f, 0.8f, {}, {}, {}, {}, 0.1f, 0.5f},
    {ToolsSFXCategory::TrashPickup, "bright crinkles, struck", 0.6f, {}, {}, {}, {}, 0.1f, {}, {}},
    {ToolsSFXCategory::HammerWindowBreak, "a hit, then glass ringing on", 0.6f, {}, {}, {}, {}, 0.05f, {}, 0.6f},
    {ToolsSFXCategory::JobDone, "chimes that ring out", 0.15f, 0.7f, {}, {}, {}, 0.5f, {}, 1.2f},
};

void AtLeast(float value, std::optional<float> bound, const char* what)
{
    if (bound) {
        EXPECT_GE(value, *bound) << what;
    }
}

void AtMost(float value, std::optional<float> bound, const char* what)
{
    if (bound) {
        EXPECT_LE(value, *bound) << what;
    }
}

class SoundCharacterTest : public FrameDriver {
protected:
    void SetUp() override
    {
        FrameDriver::SetUp();
        Content::RegisterContent(assets().catalogue());
    }
    Engine::Assets& assets() { return Engine::Assets::Of(world()); }
};

TEST_F(SoundCharacterTest, EveryCategoryMeasuresLikeWhatItNames)
{
    const auto pack = Detailing::Tools::ToolsSFXPackSO::Load(assets());
    for (const Expect& e : Expectations) {
        ASSERT_TRUE(pack->AudioClips.contains(e.category));
        for (const auto& clip : pack->AudioClips.at(e.category)) {
            const Shape s = Measure(Samples(*clip), clip->frequency());
            SCOPED_TRACE(clip->name() + ": " + e.what);
            AtLeast(s.highShare, e.minHigh, "energy above 2 kHz");
            AtMost(s.highShare, e.maxHigh, "energy above 2 kHz");
            AtLeast(s.lowShare, e.minLow, "energy below 500 Hz");
            AtLeast(s.quietest, e.minQuietest, "steady: no dip");
            AtMost(s.quietest, e.maxQuietest, "rhythmic: strokes rise and fall");
            AtMost(s.loudestAt, e.maxLoudestAt, "struck: loudest at once");
            AtLeast(s.loudestAt, e.minLoudestAt, "swells: not a hit");
            AtLeast(s.ringSeconds, e.minRing, "rings on");
        }
    }
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0);
}

// One-shots die away inside their clip; a cut-off tail would click when the clip ends.
TEST_F(SoundCharacterTest, OneShotsDieAwayBeforeTheirEnd)
{
    for (const Content::Audio::SoundRecipe& recipe : Content::Audio::SoundRecipes()) {
        if (recipe.loops)
            continue;
        const Shape s = Measure(recipe.make(recipe.variant), Content::Audio::SoundRate);
        EXPECT_LE(s.tailLevel, 0.1f) << recipe.address;
        EXPECT_GE(s.ringSeconds, std::min(0.05f, s.length / 2.0f)) << recipe.address << ": sound, not a blip";
    }
}

TEST_F(SoundCharacterTest, TheClickIsShortAndTheFanfareRingsOut)
{
    auto click = assets().LoadAsync<Engine::AudioClip>(Content::Audio::ButtonClickAddress).WaitForCompletion();
    auto fanfare = assets().LoadAsync<Engine::AudioClip>(Content::Audio::FanfareAddress).WaitForCompletion();
    ASSERT_TRUE(click && fanfare);
    EXPECT_LE(click->length(), 0.1f) << "a click, not a beep";
    const Shape f = Measure(Samples(*fanfare), fanfare->frequency());
    EXPECT_GE(f.ringSeconds, 1.5f) << "a phrase, not a blip";
    EXPECT_GE(f.loudestAt, 0.2f) << "it builds to its last chord";
    EXPECT_LE(f.highShare, 0.4f) << "brass, not hiss";
}

} // namespace
