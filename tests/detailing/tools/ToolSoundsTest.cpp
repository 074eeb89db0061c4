/*
 * Plays tool sounds into an audio device that keeps a record of every play, so the tests can check
 * clips, volumes, mixer groups and positions without real output. The fixture fills a sound pack
 * with generated tones, gives it to a collection component and builds tools that draw their clips
 * from that collection. A test queues touches, advances frames with Step or StepSeconds, then
 * reads the audio source or the device's record. A queued touch has its effect only after a step,
 * so the order of queueing, stepping and checking matters.
 */
#include "detailing/tools/sfx/GenericToolSFX.h"
#include "detailing/tools/sfx/InteriorVacuumCleanerSFX.h"
#include "detailing/tools/sfx/ToolsSFXCollection.h"
#include "detailing/tools/sfx/ToolsSFXPackSO.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TextResources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/WavCodec.h"
#include "engine/core/Transform.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/input/InputSystem.h"
#include "engine/io/File.h"
#include "tests/support/FrameDriver.h"

#include <memory>
#include <string>
#include <vector>

using namespace Detailing::Tools;
using Engine::AudioClip;
using Engine::AudioSource;
using Engine::GameObject;
using Engine::Testing::FrameDriver;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Mono at 8000 samples a second, so 1.5 s gives 12000 samples. The constant 0.5 lets a test tell
// an audible tone from silence by its peak.
std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds)
{
    const std::vector<float> samples(static_cast<size_t>(seconds * 8000.0f), 0.5f);
    return std::make_shared<AudioClip>(name, 8000, 1, samples);
}

class ToolSoundsTest : public FrameDriver {
protected:
    ToolSoundsTest()
    {
        auto pack = std::make_shared<ToolsSFXPackSO>();
        pack->AudioClips[ToolsSFXCategory::PressureWasher] = {Tone("washer_1", 2.0f), Tone("washer_2", 2.0f)};
        pack->AudioClips[ToolsSFXCategory::HammerWindowBreak] = {Tone("break_1", 1.5f), Tone("break_2", 1.5f)};
        pack->AudioClips[ToolsSFXCategory::VacuumParticleSuction] = {Tone("pop_1", 0.3f)};
        collection = Create("ToolsSFX")->AddComponent<ToolsSFXCollection>();
        collection->sfxPack = pack;
        tools = mixer.AddGroup("Tools");
    }
    // The reference cast throws std::bad_cast when the world runs on another kind of device, so a
    // wrong set-up fails here at once.
    Engine::NullAudioDevice& device() { return dynamic_cast<Engine::NullAudioDevice&>(Engine::AudioSystem::Of(world()).device()); }
    Engine::InputSystem& input() { return Engine::InputSystem::Of(world()); }

    // A tool with its looping sound, started (Start ran).
    GenericToolSFX& MakeTool(bool playOnlyOnMouseDown = false, bool randomize = false)
    {
        // Created inactive so that nothing wakes before its fields are set; the source plays on
        // awake and needs its category and collection known by then.
        GameObject* tool = Create("PressureWasher", nullptr, false);
        auto* source = tool->AddComponent<AudioSource>();
        source->SetLoop(true);
        source->SetPlayOnAwake(true);
        auto* sfx = tool->AddComponent<GenericToolSFX>();
        sfx->AudioSource = source;
        sfx->SfxCategory = ToolsSFXCategory::PressureWasher;
        sfx->PlayOnlyOnMouseDown = playOnlyOnMouseDown;
        sfx->RandomizeClipOnMouseDown = randomize;
        sfx->OneShotAudioMixerGroup = tools;
        sfx->OneShotVolume = 0.7f;
        sfx->ToolsSFXCollection = collection;
        // Activation wakes the finished tool and the step runs Start, so the caller gets a tool
        // whose loop is already playing and already in the device's record.
        tool->SetActive(true);
        Step();
        return *sfx;
    }

    Engine::AudioMixer mixer{"Mixer"};
    std::shared_ptr<Engine::AudioMixerGroup> tools;
    ToolsSFXCollection* collection = nullptr;
};

TEST_F(ToolSoundsTest, TheLoopPlaysAClipOfItsCategoryAtStart)
{
    GenericToolSFX& sfx = MakeTool();
    ASSERT_TRUE(sfx.AudioSource->isPlaying());
    const std::string clip = sfx.AudioSource->clip()->name();
    EXPECT_TRUE(clip == "washer_1" || clip == "washer_2") << clip;
    ASSERT_EQ(device().plays().size(), 1u);
    EXPECT_TRUE(device().plays()[0].loop);
}

TEST_F(ToolSoundsTest, VolumeFollowsTheFingerSpeed)
{
    struct Case {
        float pixelsPerSecond;
        float volume;
    };
    // The volume drops by 0.0003 per pixel per second down to a floor of 0.4: 1000 gives 1 - 0.3 =
    // 0.7, 2000 gives 1 - 0.6 = 0.4, and 5000 would give -0.5 but is held at 0.4.
    for (Case c : {Case{0, 1.0f}, Case{1000, 0.7f}, Case{2000, 0.4f}, Case{5000, 0.4f}})
        EXPECT_NEAR(GenericToolSFX::VolumeForSpeed(c.pixelsPerSecond, 0.0003f), c.volume, 1e-5f) << c.pixelsPerSecond;

    GenericToolSFX& sfx = MakeTool();
    input().QueueTouch(0, Engine::TouchPhase::Began, Vector2(100, 100));
    // The first frame delivers the press; the second has no movement, so the speed measured is
    // that of a resting finger.
    Step(2);
    EXPECT_FLOAT_EQ(sfx.AudioSource->volume(), 1.0f) << "a resting finger plays at full volume";
    // 10 px a frame at 60 frames a second: 600 px/s.
    input().QueueTouch(0, Engine::TouchPhase::Moved, Vector2(110, 100));
    Step();
    EXPECT_NEAR(sfx.AudioSource->volume(), 1.0f - 600.0f * 0.0003f, 1e-3f);
    // 90 px in a frame; 1 - 5400 * 0.0003 is below zero, so the floor of 0.4 applies.
    input().QueueTouch(0, Engine::TouchPhase::Moved, Vector2(200, 100)); // 5400 px/s
    Step();
    EXPECT_NEAR(sfx.AudioSource->volume(), 0.4f, 1e-4f);
    // Nothing is queued for this frame, so the finger is down but still, and the volume returns at
    // once without easing.
    Step();
    EXPECT_FLOAT_EQ(sfx.AudioSource->volume(), 1.0f) << "at rest again";
    EXPECT_TRUE(sfx.AudioSource->isPlaying());
}

TEST_F(ToolSoundsTest, PlayOnlyOnMouseDownIsSilentWhileTheFingerIsUp)
{
    GenericToolSFX& sfx = MakeTool(true);
    EXPECT_FLOAT_EQ(sfx.AudioSource->volume(), 0.0f);
    input().QueueTouch(0, Engine::TouchPhase::Began, Vector2(300, 300));
    Step();
    // The frame of the press is only held to the 0.4 floor; full volume is required one frame
    // later, when the finger has rested.
    EXPECT_GT(sfx.AudioSource->volume(), 0.39f);
    Step();
    EXPECT_FLOAT_EQ(sfx.AudioSource->volume(), 1.0f);
    input().QueueTouch(0, Engine::TouchPhase::Ended, Vector2(300, 300));
    Step(2);
    EXPECT_FLOAT_EQ(sfx.AudioSource->volume(), 0.0f);
    EXPECT_TRUE(sfx.AudioSource->isPlaying()) << "silent, still looping";
}

TEST_F(ToolSoundsTest, EveryPressPicksANewClipWhenAsked)
{
    GenericToolSFX& sfx = MakeTool(false, true);
    const size_t before = device().plays().size();
    for (int press = 0; press < 3; ++press) {
        // Press and release get a frame each so that three separate presses are seen. Clip names
        // are not compared, since a random pick from two clips may repeat; the count of plays
        // shows the restart.
        input().QueueTouch(0, Engine::TouchPhase::Began, Vector2(10, 10));
        Step();
        input().QueueTouch(0, Engine::TouchPhase::Ended, Vector2(10, 10));
        Step();
    }
    EXPECT_EQ(device().plays().size(), before + 3) << "restarted on every press";
    EXPECT_TRUE(sfx.AudioSource->isPlaying());
}

TEST_F(ToolSoundsTest, TheLoopStopsWithTheTool)
{
    GenericToolSFX& sfx = MakeTool();
    StepSeconds(0.5);
    EXPECT_GT(device().peak(), 0.4f);
    sfx.gameObject()->SetActive(false);
    EXPECT_FALSE(sfx.AudioSource->isPlaying());
    // Cleared after the tool is switched off, so the audible frames counted below cannot come from
    // the half second before.
    device().ClearRecord();
    StepSeconds(0.5);
    EXPECT_EQ(device().audibleFrames(), 0) << "nothing of the tool is heard any more";
}

TEST_F(ToolSoundsTest, OneShotsOfTheCategoryAtAPoint)
{
    GenericToolSFX& sfx = MakeTool();
    sfx.transform()->SetPosition(Vector3(1, 1, 1));
    device().ClearRecord();
    // Changed after Start: the one-shots use the category as it is at the call, not the one the
    // loop began with.
    sfx.SfxCategory = ToolsSFXCategory::HammerWindowBreak;
    sfx.PlayRandomClipOneShot(Vector3(2, 0, 5));
    sfx.PlayRandomClipOneShot();
    ASSERT_EQ(device().plays().size(), 2u);
    for (const auto& play : device().plays()) {
        EXPECT_TRUE(play.clip == "break_1" || play.clip == "break_2") << play.clip;
        EXPECT_EQ(play.source, "PressureWasher - One shot audio");
        EXPECT_EQ(play.group, "Master/Tools");
        EXPECT_FLOAT_EQ(play.volume, 0.7f);
        EXPECT_FLOAT_EQ(play.spatialBlend, 1.0f);
    }
    EXPECT_EQ(device().plays()[0].position, Vector3(2, 0, 5));
    EXPECT_EQ(device().plays()[1].position, Vector3(1, 1, 1)) << "at the component's own position";

    auto* vacuum = Create("Vacuum")->AddComponent<InteriorVacuumCleanerSFX>();
    vacuum->ToolsSFXCollection = collection;
    vacuum->Volume = 0.5f;
    vacuum->PlaySFX(Vector3(0, 1, 0));
    ASSERT_EQ(device().plays().size(), 3u);
    EXPECT_EQ(device().plays()[2].clip, "pop_1");
    // Named after the component although its object is called Vacuum, whereas the tool's one-shots
    // above carry the name of their object.
    EXPECT_EQ(device().plays()[2].source, "InteriorVacuumCleanerSFX - One shot audio");
    EXPECT_FLOAT_EQ(device().plays()[2].volume, 0.5f);
}

TEST_F(ToolSoundsTest, OneShotObjectsGoAfterTheClipScaledByTime)
{
    // The shortest lifetime below is 0.015 s, three of these steps. A frame of 1/60 s would
    // outlast it, and alive could not be told from gone.
    world().SetFixedStep(0.005f); // finer than 1 % of a clip
    GenericToolSFX& sfx = MakeTool();
    sfx.SfxCategory = ToolsSFXCategory::HammerWindowBreak; // 1.5 s clips
    struct Case {
        float timeScale;
        double lifetime;
    };
    // A 1.5 s clip lives for its length times the time scale, and a scale of 0 counts as 0.01,
    // which gives 0.015 s.
    for (Case c : {Case{1.0f, 1.5}, Case{0.0f, 0.015}}) {
        world().SetTimeScale(c.timeScale);
        sfx.PlayRandomClipOneShot(Vector3(0, 0, 0));
        // A Ref turns false once its object is destroyed, so it can still be tested then, where a
        // plain pointer would dangle.
        Engine::Ref<GameObject> shot(scene().Find("PressureWasher - One shot audio"));
        ASSERT_TRUE(shot);
        world().SetTimeScale(1.0f); // the delay was fixed when the shot was made
        // The shot is checked on both sides of its end: alive at 1.49 s and gone at 1.54 s in the
        // first case, 0.005 s and 0.055 s in the second.
        StepSeconds(c.lifetime - 0.01);
        EXPECT_TRUE(shot) << c.timeScale;
        StepSeconds(0.05);
        EXPECT_FALSE(shot) << c.timeScale;
    }
}

TEST_F(ToolSoundsTest, TheCollectionComesByInjectionWhenTheTemplateCannotNameIt)
{
    Engine::DiContainer container;
    container.BindInstance(*collection);
    container.Start();
    // The collection fields are left unset on an inactive tool, so only the injection can have
    // filled them.
    GameObject* tool = Create("Tool", nullptr, false);
    auto* sfx = tool->AddComponent<GenericToolSFX>();
    auto* vacuum = tool->AddComponent<InteriorVacuumCleanerSFX>();
    container.InjectGameObject(*tool);
    EXPECT_EQ(sfx->ToolsSFXCollection.get(), collection);
    EXPECT_EQ(vacuum->ToolsSFXCollection.get(), collection);
}

TEST_F(ToolSoundsTest, ACategoryWithoutClipsPlaysSilenceAndIsReportedOnce)
{
    GenericToolSFX& sfx = MakeTool();
    sfx.SfxCategory = ToolsSFXCategory::Scrubber;
    sfx.PlayRandomClipOneShot(Vector3(0, 0, 0));
    sfx.PlayRandomClipOneShot(Vector3(0, 0, 0));
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 1);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "The tool sound pack has no clips for Scrubber; it plays as silence"));
    ASSERT_EQ(collection->GetAudioClips(ToolsSFXCategory::Scrubber).size(), 1u);
    // The silent clip has a real length, so a one-shot object timed by its clip still gets a
    // positive lifetime.
    EXPECT_GT(collection->GetAudioClips(ToolsSFXCategory::Scrubber)[0]->length(), 0.0f);
}

TEST_F(ToolSoundsTest, MissingAndBrokenClipsOfThePackPlayAsSilence)
{
    const std::string folder = dataPath() + "/content";
    Engine::File::CreateDirectory(folder + "/audio");
    // This file exists but ends long before a full WAV header, which covers a failed decode;
    // audio/nowhere.wav covers an absent file.
    Engine::File::WriteAllBytesAtomic(folder + "/audio/broken.wav", std::vector<std::uint8_t>{'R', 'I', 'F', 'F', 1, 2, 3});
    Engine::WavCodec::WriteFile(folder + "/audio/good.wav", 8000, 1, std::vector<float>(800, 0.25f));
    // The content root is shared static state. It is put back before the first ASSERT, which could
    // leave the test early and hand this folder on to later tests.
    const auto previousRoot = Engine::TextResources::ContentRoot();
    Engine::TextResources::SetContentRoot(folder);

    ToolsSFXPackSO::Settings settings;
    // The broken address is listed twice: takes 1 and 3 must share a clip and a warning, so three
    // silent takes give two warnings.
    settings.AudioClips["Brush"] = {"audio/good.wav", "audio/broken.wav", "audio/nowhere.wav", "audio/broken.wav"};
    settings.AudioClips["Polish"] = {"audio/good.wav"};
    const auto pack = ToolsSFXPackSO::FromSettings(settings, Engine::Assets::Of(world()));
    Engine::TextResources::SetContentRoot(previousRoot);

    const auto& brush = pack->AudioClips.at(ToolsSFXCategory::Brush);
    ASSERT_EQ(brush.size(), 4u) << "every take keeps its place";
    EXPECT_FLOAT_EQ(brush[0]->length(), 0.1f);
    for (size_t i = 1; i < 4; ++i)
        EXPECT_FLOAT_EQ(brush[i]->length(), 1.0f) << "a second of silence";
    EXPECT_EQ(brush[1], brush[3]) << "one address, one clip";
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning), 2) << "each broken address once";
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "Tool sound audio/broken.wav plays as silence"));
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Tool sound pack: \"Polish\" is not a sound category; its clips are left out"));

    // A tool playing them goes on.
    collection->sfxPack = pack;
    // The new pack has no PressureWasher clips either, so the loop itself has to run on silence.
    GenericToolSFX& sfx = MakeTool();
    sfx.SfxCategory = ToolsSFXCategory::Brush;
    // Three of the four takes are silent, so eight random picks are all but certain to play one,
    // and 1.2 s outlasts its one second.
    for (int i = 0; i < 8; ++i)
        sfx.PlayRandomClipOneShot(Vector3(0, 0, 0));
    StepSeconds(1.2);
    EXPECT_TRUE(sfx.AudioSource->isPlaying());
}

} // namespace
