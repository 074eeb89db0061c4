/*
 * Tests audio playback without sound hardware. The fixture switches on capture in the null device,
 * so stepping game time also renders audio and leaves interleaved stereo samples to look at. A
 * test sets up sources, steps, and compares the last rendered frame with a level worked out by
 * hand; clips of one constant value make that level simply value times gain. The device also lists
 * the sounds that were started, from which tests read names, volumes and the one-shot flag.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Transform.h"
#include "engine/io/Device.h"
#include "tests/support/FrameDriver.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace Engine;
using Engine::Testing::FrameDriver;

namespace {

// A clip holding one value throughout.
std::shared_ptr<AudioClip> Constant(const std::string& name, float seconds, float value = 0.5f, int rate = 24000)
{
    // The sample count is length times rate, cut to a whole number: 0.25 s at 24000 Hz gives 6000
    // samples.
    const std::vector<float> samples(static_cast<size_t>(seconds * static_cast<float>(rate)), value);
    return std::make_shared<AudioClip>(name, rate, 1, samples);
}

class AudioSourceTest : public FrameDriver {
protected:
    // Capture must be on before the first Step(), since LastFrame() sees only what the device has
    // captured.
    AudioSourceTest() { device().SetCapture(true); }

    // A cast to a reference throws std::bad_cast if the world runs on another kind of device, so a
    // wrong setup ends the test at once.
    NullAudioDevice& device() { return dynamic_cast<NullAudioDevice&>(AudioSystem::Of(world()).device()); }

    AudioSource* MakeSource(const std::shared_ptr<AudioClip>& clip, bool playOnAwake = false)
    {
        GameObject* object = Create("Speaker");
        auto* source = object->AddComponent<AudioSource>();
        source->SetPlayOnAwake(playOnAwake);
        source->SetClip(clip);
        return source;
    }
    // Left and right level of the last rendered frame.
    std::pair<float, float> LastFrame()
    {
        // Samples alternate left and right, so the last two form the last frame. Before anything
        // is captured the result is silence.
        const auto& c = device().captured();
        return c.size() < 2 ? std::pair{0.0f, 0.0f} : std::pair{c[c.size() - 2], c[c.size() - 1]};
    }
};

TEST_F(AudioSourceTest, PlaybackAdvancesByGameTimeAndEnds)
{
    AudioSource* source = MakeSource(Constant("beep", 1.0f));
    source->Play();
    EXPECT_TRUE(source->isPlaying()) << "at once";
    StepSeconds(0.5);
    EXPECT_TRUE(source->isPlaying());
    // The tolerance is slightly more than one step of 1/60 s, about 0.017 s.
    EXPECT_NEAR(source->time(), 0.5f, 0.02f);
    EXPECT_NEAR(LastFrame().first, 0.5f, 1e-3f);
    // Brings the total to 1.05 s, past the end of the one-second clip. The device keeps rendering
    // after that end, so the last frame is silence and the rendered time still counts the full
    // 1.05 s.
    StepSeconds(0.55);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(LastFrame().first, 0.0f);
    EXPECT_NEAR(device().secondsRendered(), 1.05, 0.02);
    ASSERT_EQ(device().plays().size(), 1u);
    EXPECT_EQ(device().plays()[0].clip, "beep");
    EXPECT_EQ(device().plays()[0].source, "Speaker");
    EXPECT_FALSE(device().plays()[0].oneShot);
}

TEST_F(AudioSourceTest, LoopStopAndDeactivation)
{
    // The play-on-awake flag matters further down, where reactivating the object starts playback
    // without a call to Play().
    AudioSource* source = MakeSource(Constant("hum", 0.25f), true);
    source->SetLoop(true);
    source->Play();
    // Four times the clip's length, so without looping the source would have ended long before.
    StepSeconds(1.0);
    EXPECT_TRUE(source->isPlaying()) << "a loop keeps playing";
    EXPECT_NEAR(LastFrame().first, 0.5f, 1e-3f);

    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying()) << "deactivating stops it";
    // isPlaying() changes at once, but LastFrame() shows old output until another frame is
    // rendered.
    Step();
    EXPECT_EQ(LastFrame().first, 0.0f);

    source->gameObject()->SetActive(true);
    EXPECT_TRUE(source->isPlaying()) << "plays again on awake";
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    Step();
    EXPECT_EQ(LastFrame().first, 0.0f);
}

TEST_F(AudioSourceTest, PlayOnAnInactiveObjectWarnsAndPlaysNothing)
{
    AudioSource* source = MakeSource(Constant("beep", 1.0f));
    source->gameObject()->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Can not play a disabled audio source"));
    // The refused call must not leave an entry in the device's list either.
    EXPECT_TRUE(device().plays().empty());
}

TEST_F(AudioSourceTest, VolumeChangesRampAcrossAFrame)
{
    AudioSource* source = MakeSource(Constant("tone", 2.0f, 1.0f), false);
    source->SetLoop(true);
    source->Play();
    Step();
    EXPECT_NEAR(LastFrame().first, 1.0f, 1e-3f);
    source->SetVolume(0.4f);
    // The number of samples captured so far is also the index of the first left sample of the next
    // step.
    const size_t before = device().captured().size();
    Step();
    const auto& c = device().captured();
    EXPECT_GT(c[before], 0.95f) << "starts from the last gain";
    EXPECT_NEAR(c.back(), 0.4f, 1e-3f) << "ends at the new one";
    // Moves by two to stay on the left channel, and begins one frame in so that i - 2 is still
    // part of this step. The small margin allows for rounding.
    for (size_t i = before + 2; i < c.size(); i += 2)
        EXPECT_LE(c[i], c[i - 2] + 1e-6f) << "falls without a step up";
}

TEST_F(AudioSourceTest, MixerGroupsMuteWithoutStoppingPlayback)
{
    AudioMixer mixer("Mixer");
    auto music = mixer.AddGroup("Music");
    auto sfx = mixer.AddGroup("Sfx");
    // Placed below Sfx, while the other two groups sit directly below Master. Muting Sfx must
    // therefore reach the click, which plays through UI.
    auto ui = mixer.AddGroup("UI", sfx);
    mixer.ExposeVolume("volume_music", music);
    mixer.ExposeVolume("volume_sfx", sfx);
    EXPECT_EQ(ui->path(), "Master/Sfx/UI");
    EXPECT_EQ(mixer.FindGroup("Master/Sfx/UI"), ui);

    AudioSource* song = MakeSource(Constant("song", 5.0f, 0.5f));
    song->SetOutputAudioMixerGroup(music);
    AudioSource* click = MakeSource(Constant("click", 5.0f, 0.25f));
    click->SetOutputAudioMixerGroup(ui);
    song->Play();
    click->Play();
    Step(2);
    // Both sources at full gain add up: 0.5 + 0.25 = 0.75.
    EXPECT_NEAR(LastFrame().first, 0.75f, 1e-3f);

    EXPECT_TRUE(mixer.SetFloat("volume_sfx", -138.1551f));
    // The first step ramps to the new gain and the second holds it, so the last frame shows the
    // settled level.
    Step(2);
    EXPECT_NEAR(LastFrame().first, 0.5f, 1e-3f) << "a muted parent silences the groups below it";
    EXPECT_TRUE(mixer.SetFloat("volume_music", -138.1551f));
    Step(2);
    EXPECT_EQ(LastFrame().first, 0.0f);
    EXPECT_TRUE(song->isPlaying()) << "muted, not stopped";

    float value = 0.0f;
    EXPECT_TRUE(mixer.GetFloat("volume_music", value));
    // The mixer returns the decibels exactly as they were set, although the level heard was
    // exactly zero.
    EXPECT_FLOAT_EQ(value, -138.1551f);
    // No group was exposed under this name, so setting and getting both report false.
    EXPECT_FALSE(mixer.SetFloat("volume_voice", 0.0f));
    EXPECT_FALSE(mixer.GetFloat("volume_voice", value));
    // Twenty times the base-10 logarithm of 0.5 is about -6.0206.
    EXPECT_FLOAT_EQ(AudioMixerGroup::DecibelsToGain(-6.0206f), 0.5f);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndAreRecorded)
{
    AudioSource* source = MakeSource(Constant("loop", 5.0f, 0.25f));
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(Constant("pop", 0.1f, 0.5f), 0.5f);
    Step();
    EXPECT_NEAR(LastFrame().first, 0.5f, 1e-3f) << "0.25 + 0.5 x 0.5";
    // Longer than the 0.1 s one-shot and far shorter than the 5 s clip, so only the looping sound
    // is left.
    StepSeconds(0.2);
    EXPECT_NEAR(LastFrame().first, 0.25f, 1e-3f) << "the one-shot has ended";
    EXPECT_TRUE(source->isPlaying());
    // Entries are in starting order: the clip first, then the one-shot with the volume scale it
    // was given.
    ASSERT_EQ(device().plays().size(), 2u);
    EXPECT_TRUE(device().plays()[1].oneShot);
    EXPECT_FLOAT_EQ(device().plays()[1].volume, 0.5f);
}

TEST_F(AudioSourceTest, ClipAtPointLivesAsLongAsTheClipScaledByTime)
{
    struct Case {
        float timeScale;
        float lifetime;
    };
    auto clip = Constant("break", 2.0f);
    // The lifetime is clip length times time scale: 2 s x 0.5 = 1 s. At scale 0 that product would
    // be 0, but 0.02 s is expected, so the object still exists for a moment.
    for (Case c : {Case{1.0f, 2.0f}, Case{0.5f, 1.0f}, Case{0.0f, 0.02f}})
        EXPECT_FLOAT_EQ(AudioSource::OneShotLifetime(*clip, c.timeScale), c.lifetime) << c.timeScale;

    GameObject* object = AudioSource::PlayClipAtPoint(clip, Vector3(1.0f, 2.0f, 3.0f), 0.8f, nullptr, "Hammer - One shot audio");
    // Tracks the object without keeping it alive: it turns false when the object is destroyed. The
    // steps below stop at 1.9 s and 2.1 s, on either side of the clip's two seconds.
    Ref<GameObject> alive(object);
    ASSERT_TRUE(alive);
    auto* source = object->GetComponent<AudioSource>();
    EXPECT_FLOAT_EQ(source->spatialBlend(), 1.0f);
    EXPECT_TRUE(source->isPlaying());
    ASSERT_EQ(device().plays().size(), 1u);
    EXPECT_EQ(device().plays()[0].source, "Hammer - One shot audio");
    EXPECT_FLOAT_EQ(device().plays()[0].volume, 0.8f);
    EXPECT_EQ(device().plays()[0].position, Vector3(1.0f, 2.0f, 3.0f));
    StepSeconds(1.9);
    EXPECT_TRUE(alive);
    StepSeconds(0.2);
    EXPECT_FALSE(alive);
}

TEST_F(AudioSourceTest, SpatialSourcesFadeWithDistanceAndPanToTheirSide)
{
    GameObject* ears = Create("Camera");
    ears->AddComponent<AudioListener>();
    AudioSource* source = MakeSource(Constant("engine", 5.0f, 1.0f));
    source->SetLoop(true);
    source->SetSpatialBlend(1.0f);
    source->transform()->SetPosition(Vector3(4.0f, 0.0f, 0.0f)); // to the right, 4 m
    source->Play();
    Step(2);
    auto [left, right] = LastFrame();
    EXPECT_NEAR(right, 0.25f, 1e-3f) << "min distance 1 / 4 m";
    EXPECT_NEAR(left, 0.0f, 1e-3f);

    source->SetSpatialBlend(0.0f);
    Step(2);
    // Assigns to the existing names; another structured binding would have to declare new ones.
    std::tie(left, right) = LastFrame();
    EXPECT_NEAR(left, 1.0f, 1e-3f) << "2D ignores the listener";
    EXPECT_NEAR(right, 1.0f, 1e-3f);

    source->SetSpatialBlend(1.0f);
    // The blend is back at fully spatial, so only the loss of the listener can explain full level
    // on both sides.
    ears->SetActive(false);
    Step(2);
    std::tie(left, right) = LastFrame();
    EXPECT_NEAR(left, 1.0f, 1e-3f) << "without a listener everything is 2D";
}

TEST_F(AudioSourceTest, ClipsOfAnyRateAreResampledToTheDevice)
{
    // One second of samples rising from 0 towards 1, so at the right speed the level equals the
    // playback time: after 0.5 s, sample 4000 holds 0.5. A clip played at the wrong rate would be
    // elsewhere on the ramp.
    std::vector<float> ramp(8000);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<float>(i) / 8000.0f;
    AudioSource* source = MakeSource(std::make_shared<AudioClip>("ramp", 8000, 1, ramp));
    source->Play();
    StepSeconds(0.5);
    EXPECT_NEAR(LastFrame().first, 0.5f, 0.01f) << "half a second into a one-second ramp";
}

TEST_F(AudioSourceTest, AChangedOutputStopsEverySourceThenAnnouncesIt)
{
    AudioSource* source = MakeSource(Constant("song", 5.0f));
    source->Play();
    Step();
    // Stores the playing state at the moment of each announcement. A single false shows that the
    // source had stopped before listeners were told, and the vector's size shows how often they
    // were told.
    std::vector<bool> playingWhenAnnounced;
    // The event is reached through a static function and outlives this test, while the handler
    // refers to local variables, so the subscription has to end with the scope.
    ScopedSubscription subscription =
        Device::audioConfigurationChanged().Add([&](bool) { playingWhenAnnounced.push_back(source->isPlaying()); });
    device().SimulateConfigurationChange();
    Step();
    EXPECT_EQ(playingWhenAnnounced, std::vector<bool>{false});
    EXPECT_FALSE(source->isPlaying());
    Step();
    EXPECT_EQ(playingWhenAnnounced.size(), 1u) << "once";
}

TEST_F(AudioSourceTest, SilenceIsAClipThatPlaysNothing)
{
    auto silence = AudioClip::Silence("missing.wav", 1.5f);
    EXPECT_NEAR(silence->length(), 1.5f, 1e-4f);
    AudioSource* source = MakeSource(silence);
    source->Play();
    StepSeconds(1.0);
    // One second into a 1.5 s clip the source still plays: silence keeps its length and timing
    // although nothing audible reaches the device.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(device().peak(), 0.0f);
    EXPECT_EQ(device().audibleFrames(), 0);
}

} // namespace
