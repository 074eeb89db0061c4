/*
 * Renders the generated sounds and music in memory and checks them by numbers: length, peak,
 * level, edges and repeatability. Single sounds come from the recipe table, each made by calling
 * its function with its variant, while songs go through a SongRenderer that keeps its place
 * between calls. The last test takes the route through the asset catalogue and the tools sound
 * pack, and ties the clips found there back to the recipes.
 */
#include "content/ContentCatalogue.h"
#include "content/audio/MusicTracks.h"
#include "content/audio/Song.h"
#include "content/audio/SongRenderer.h"
#include "content/audio/SoundLibrary.h"
#include "content/audio/Synth.h"
#include "detailing/tools/sfx/ToolsSFXPackSO.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "tests/support/FrameDriver.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Content::Audio;
using Engine::Testing::FrameDriver;

namespace {

// The largest 1 % of the steps between neighbouring samples: what a click must stand out of.
float HighStep(const std::vector<float>& s)
{
    // Needs at least two samples, as fewer give no step and nothing to point at.
    std::vector<float> steps;
    for (size_t i = 1; i < s.size(); ++i)
        steps.push_back(std::fabs(s[i] - s[i - 1]));
    // 1001 samples give 1000 steps and index 990. nth_element puts there the value a full sort
    // would, with none larger before it, so about ten steps are as large or larger.
    auto at = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
    std::nth_element(steps.begin(), at, steps.end());
    return *at;
}

float Rms(const std::vector<float>& s)
{
    // Summed in double so that many small squares are not lost to rounding. The vector must not be
    // empty, or the mean is 0/0.
    double sum = 0.0;
    for (float v : s)
        sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// A few bars at a low rate, quick to render.
Song ShortSong(int bars)
{
    // At this rate and tempo a beat is 8000 * 60 / 120 = 4000 frames.
    Song song;
    song.name = "test";
    song.bpm = 120;
    song.bars = bars;
    song.rate = 8000;
    return song;
}

TEST(GeneratedSoundsTest, EverySoundHasItsLengthALevelAndCleanEdges)
{
    for (const SoundRecipe& recipe : SoundRecipes()) {
        const std::vector<float> s = recipe.make(recipe.variant);
        ASSERT_EQ(static_cast<int>(s.size()), Frames(recipe.seconds)) << recipe.address << ": the declared length";
        // The comparison uses magnitudes but max_element returns the signed sample, hence the
        // outer fabs: with -0.8 and 0.5, the -0.8 wins and the peak is 0.8.
        const float peak = std::fabs(*std::max_element(s.begin(), s.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); }));
        EXPECT_LE(peak, 0.9f) << recipe.address << ": headroom, no clipping";
        EXPECT_GE(peak, 0.4f) << recipe.address;
        EXPECT_GT(Rms(s), 0.01f) << recipe.address << ": sound, not silence";
        if (recipe.loops) {
            // When the clip repeats, its last sample is followed by its first, so that step is
            // held to the clip's own steep steps. A HighStep of 0.02 allows 0.03 at the join.
            EXPECT_LE(std::fabs(s.front() - s.back()), 1.5f * HighStep(s)) << recipe.address << ": loops without a click";
        } else {
            EXPECT_LT(std::fabs(s.front()), 0.01f) << recipe.address << ": starts at rest";
            EXPECT_LT(std::fabs(s.back()), 0.01f) << recipe.address << ": ends at rest";
        }
    }
}

TEST(GeneratedSoundsTest, TakesOfOneSoundDiffer)
{
    const auto& recipes = SoundRecipes();
    for (size_t i = 1; i < recipes.size(); ++i) {
        // Takes of one sound share a make function and differ by variant. Only neighbours are
        // compared, so takes must stand next to each other in the table to be covered.
        if (recipes[i].make == recipes[i - 1].make) {
            EXPECT_NE(recipes[i].make(recipes[i].variant), recipes[i - 1].make(recipes[i - 1].variant)) << recipes[i].address;
        }
    }
}

TEST(GeneratedSoundsTest, SoundsAreTheSameEveryRun)
{
    // Each recipe is made twice in one process and compared exactly, which catches random or
    // static state carried from one call to the next.
    for (const SoundRecipe& recipe : SoundRecipes())
        EXPECT_EQ(recipe.make(recipe.variant), recipe.make(recipe.variant)) << recipe.address;
}

TEST(GeneratedSoundsTest, TheMusicIsTwoTracksOfMoreThanAMinute)
{
    for (const Song& song : {GarageGroove(), SunnyPolish()}) {
        EXPECT_GE(static_cast<double>(song.lengthFrames()) / song.rate, 60.0) << song.name;
        // 8000 Hz at 120 bpm gives 480000 % 120 = 0, while 110 bpm would leave 70 and beats would
        // fall between frames.
        EXPECT_EQ(song.rate * 60 % song.bpm, 0) << song.name << ": a beat is whole frames";
        EXPECT_TRUE(std::all_of(song.events.begin(), song.events.end(), [&](const NoteEvent& e) { return e.start >= 0 && e.start < song.lengthFrames(); }));
    }
}

// A short song whose last notes ring past its end: the renderer must carry them into its start.
TEST(GeneratedSoundsTest, ASongRunsIntoItsOwnStartWithoutAClick)
{
    Song song = ShortSong(2);
    // Notes at beats 7, 7.5 and 7.75 start at frames 28000, 30000 and 31000, late enough to sound
    // beyond the end.
    for (float beat : {0.0f, 4.0f, 7.0f})
        song.Add(Instrument::Pad, beat, 1.0f, 57.0f);
    song.Add(Instrument::Keys, 7.5f, 0.45f, 69.0f);
    song.Add(Instrument::Kick, 7.75f, 0.5f, 0.0f);
    const int length = static_cast<int>(song.lengthFrames());
    SongRenderer renderer(song);
    std::vector<float> stereo(static_cast<size_t>(length) * 2);
    renderer.Render(stereo.data(), length);
    std::vector<float> left(static_cast<size_t>(length));
    // Frames are interleaved, so the left channel is at the even indices. Measuring steps on the
    // mixed buffer would compare left with right instead of neighbours in time.
    for (int i = 0; i < length; ++i)
        left[static_cast<size_t>(i)] = stereo[static_cast<size_t>(2 * i)];
    EXPECT_GT(std::fabs(left.front()), 1e-4f) << "the last notes already sound at the start";
    EXPECT_LE(std::fabs(left.front() - left.back()), 1.5f * HighStep(left));
}

// Drums that ring out inside the reader's blocks: the sound must not depend on how it is read.
TEST(GeneratedSoundsTest, ASongSoundsTheSameReadInAnyBlocks)
{
    Song song = ShortSong(4);
    for (int beat = 0; beat < 16; ++beat) {
        song.Add(Instrument::Kick, static_cast<float>(beat), 0.5f, 0.0f);
        song.Add(Instrument::ClosedHat, beat + 0.5f, 0.25f, 0.0f);
    }
    song.Add(Instrument::Keys, 2.0f, 1.0f, 64.0f);
    const int length = static_cast<int>(song.lengthFrames());
    const auto render = [&](const std::vector<int>& blocks) {
        // A new renderer for each reading, so that it starts from the song's beginning with no
        // notes left ringing.
        SongRenderer renderer(song);
        std::vector<float> stereo(static_cast<size_t>(length) * 2);
        for (int at = 0, i = 0; at < length; ++i) {
            // Block sizes repeat in turn, and the last block is cut to what remains: 10000 frames
            // read by 4096 go as 4096, 4096 and 1808.
            const int frames = std::min(blocks[static_cast<size_t>(i) % blocks.size()], length - at);
            renderer.Render(stereo.data() + static_cast<size_t>(at) * 2, frames);
            at += frames;
        }
        return stereo;
    };
    const std::vector<float> whole = render({4096});
    // Compared without tolerance, so state inside the renderer must advance per frame and not per
    // call. Single frames and odd sizes make notes start and end at many places within a block.
    for (const std::vector<int>& blocks : {std::vector<int>{1}, {135}, {533, 534}, {7, 3000, 61}})
        EXPECT_EQ(render(blocks), whole) << "first block " << blocks.front();
}

class ToolsSoundPackTest : public FrameDriver {};

TEST_F(ToolsSoundPackTest, EveryCategoryHasTwoOrMoreGeneratedTakes)
{
    Engine::Assets& assets = Engine::Assets::Of(world());
    Content::RegisterContent(assets.catalogue());
    const auto pack = Detailing::Tools::ToolsSFXPackSO::Load(assets);
    // Counts on the categories being numbered from 0 without gaps.
    for (int c = 0; c < Detailing::Tools::ToolsSFXCategoryCount; ++c) {
        const auto category = static_cast<Detailing::Tools::ToolsSFXCategory>(c);
        ASSERT_TRUE(pack->AudioClips.contains(category)) << Detailing::Tools::ToString(category);
        const auto& clips = pack->AudioClips.at(category);
        EXPECT_GE(clips.size(), 2u) << Detailing::Tools::ToString(category);
        for (const auto& clip : clips)
            EXPECT_TRUE(std::any_of(SoundRecipes().begin(), SoundRecipes().end(), [&](const SoundRecipe& r) { return r.address == clip->name(); }))
                << clip->name();
    }
    EXPECT_EQ(log().Count(Engine::LogLevel::Error) + log().Count(Engine::LogLevel::Warning), 0);
}

} // namespace
