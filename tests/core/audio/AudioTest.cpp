/*
 * Runs the audio components in a headless world stepped frame by frame and judges them by what the
 * null device recorded: plays, their times, peak level and audible frames. Each fixture builds its
 * objects inactive, hands them clips, sources and injected services, then activates them, so that
 * waking finds everything in place. The music tests follow one source through shuffling, pausing,
 * output changes and streamed clips. The mixer tests change the saved settings and read the group
 * volumes back in decibels, while the feedback and button tests fire signals or presses and count
 * the plays that result.
 */
#include "core/audio/AudioFeedback.h"
#include "core/audio/AudioMixerController.h"
#include "core/audio/ButtonClickSFX.h"
#include "core/audio/GameMusic.h"
#include "core/save/PersistentInstaller.h"
#include "core/settings/GameSettingsManager.h"
#include "core/signals/GameSignals.h"
#include "core/signals/GarageSignals.h"
#include "core/ui/UIManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Random.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "tests/support/FrameDriver.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace Core;
using Engine::AudioClip;
using Engine::AudioSource;
using Engine::Testing::FrameDriver;

namespace {

// Every sample has the same level, so the peak the device records tells directly whether the clip
// was heard: at the default 0.5 a test can ask for more than 0.4. The length is seconds times
// 8000, so 0.5 s makes 4000 samples.
std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds, float level = 0.5f)
{
    const std::vector<float> samples(static_cast<size_t>(seconds * 8000.0f), level);
    return std::make_shared<AudioClip>(name, 8000, 1, samples);
}

class AudioTest : public FrameDriver {
protected:
    // Casting to a reference throws std::bad_cast if the world runs another kind of device, so a
    // wrong setup fails here and not later through a null pointer.
    Engine::NullAudioDevice& device() { return dynamic_cast<Engine::NullAudioDevice&>(Engine::AudioSystem::Of(world()).device()); }

    // A music player over tracks, its object active (so it wakes and plays at once).
    GameMusic& MakeMusic(std::vector<std::shared_ptr<AudioClip>> tracks)
    {
        Engine::GameObject* object = Create("Music", nullptr, false);
        source = object->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        // Looping is switched on deliberately, so that a test can see the player switch it off; a
        // looping track would never end and let the next one start.
        source->SetLoop(true);
        auto* music = object->AddComponent<GameMusic>();
        music->SetClips(std::move(tracks));
        music->SetAudioSource(source);
        object->SetActive(true);
        return *music;
    }
    // Gives an empty name while no clip is set, so it can be called before anything has played.
    std::string Playing() const { return source->clip() ? source->clip()->name() : ""; }

    AudioSource* source = nullptr;
};

TEST_F(AudioTest, EveryTrackPlaysOncePerShuffledPass)
{
    // A fixed seed keeps the shuffled order the same from run to run.
    Engine::Random::InitState(7);
    MakeMusic({Tone("a", 0.5f), Tone("b", 0.5f), Tone("c", 0.5f)});
    EXPECT_FALSE(source->loop()) << "the player turns looping off";
    std::vector<std::string> order = {Playing()};
    while (order.size() < 6) {
        Step();
        // The name alone would miss a track that ends one pass and opens the next. If "c" is third
        // and fourth, the name stays "c", but the device then has 4 plays against 3 noted, and the
        // second condition adds it.
        if (Playing() != order.back() || device().plays().size() > order.size())
            order.push_back(Playing());
    }
    // Three entries that form a set of three names cannot hold a repeat, so each half of the six
    // is one complete pass in whatever order.
    EXPECT_EQ(std::set<std::string>(order.begin(), order.begin() + 3), (std::set<std::string>{"a", "b", "c"}));
    EXPECT_EQ(std::set<std::string>(order.begin() + 3, order.end()), (std::set<std::string>{"a", "b", "c"}));
    ASSERT_GE(device().plays().size(), 6u);
    // No track starts in the first second of the game (nor of a return from a pause); after
    // that one follows the other in the frame after it ended.
    EXPECT_NEAR(device().plays()[1].time, 1.0, 0.02);
    // The gap equals the clip's length. The gap before it would not do: the first track ends at
    // 0.5 s but its successor waits until 1.0 s.
    EXPECT_NEAR(device().plays()[2].time - device().plays()[1].time, 0.5, 0.02);
}

TEST_F(AudioTest, NoNewTrackInTheFirstSecondAfterAPause)
{
    MakeMusic({Tone("a", 0.25f), Tone("b", 0.25f)});
    // Two seconds take the player beyond the quiet second at the start of the game, so the silence
    // checked below can only come from the pause.
    StepSeconds(2.0);
    const size_t before = device().plays().size();
    world().SetApplicationPaused(true);
    world().SetApplicationPaused(false);
    source->Stop(); // what the system does to the music in the background
    // 0.9 s is still inside the quiet second; the further 0.2 s below makes 1.1 s, just past it,
    // when exactly one new play is expected.
    StepSeconds(0.9);
    EXPECT_FALSE(source->isPlaying()) << "silence for a second";
    EXPECT_EQ(device().plays().size(), before);
    StepSeconds(0.2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(device().plays().size(), before + 1);
}

TEST_F(AudioTest, AChangedAudioOutputResumesTheCurrentTrack)
{
    // Tracks of 5 s cannot end by themselves within this test, so a second play can only be the
    // answer to the output change.
    MakeMusic({Tone("a", 5.0f), Tone("b", 5.0f)});
    const std::string current = Playing();
    // At 1.5 s the quiet first second is over, and the position is far enough from zero for the
    // check below to tell a restart from a track that simply went on.
    StepSeconds(1.5);
    device().SimulateConfigurationChange(); // stops every source, then announces it
    Step();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Playing(), current) << "the same track again, not the next";
    EXPECT_LT(source->time(), 0.1f);
    ASSERT_EQ(device().plays().size(), 2u);
    EXPECT_EQ(device().plays()[1].clip, current);
}

// A streamed track made afresh from its first frame on demand, as the game's music is.
std::shared_ptr<AudioClip> StreamedTone(const std::string& name, float seconds)
{
    // The outer function hands out a new reader each time the track is rendered from its start.
    // The reader fills one float per frame, which is right because the clip has a single channel.
    return AudioClip::CreateRestartable(name, static_cast<int>(seconds * 8000.0f), 1, 8000, []() -> AudioClip::PcmReader {
        return [](float* out, int frames) { std::fill(out, out + frames, 0.5f); };
    });
}

TEST_F(AudioTest, ATrackThatEndedHoldsNoSamplesWhileTheNextPlays)
{
    auto a = StreamedTone("a", 0.5f), b = StreamedTone("b", 0.5f);
    MakeMusic({a, b});
    const std::shared_ptr<AudioClip> first = source->clip();
    // The shuffle decides which track opens, so the other one is worked out here instead of being
    // assumed.
    const std::shared_ptr<AudioClip> second = first == a ? b : a;
    StepSeconds(1.2); // the first plays out; the next starts a second after the game's start
    ASSERT_EQ(source->clip(), second);
    EXPECT_EQ(first->renderedFrames(), 0);
    EXPECT_GT(second->renderedFrames(), 0);
    // The limit of 600 frames ends the loop even if the first track never returns; the assertion
    // after it then reports the failure.
    for (int frame = 0; frame < 600 && source->clip() != first; ++frame) // a later pass plays it again
        Step();
    ASSERT_EQ(source->clip(), first);
    // Without clearing, the peak checked below could come from the earlier plays and would say
    // nothing about the track rendered again.
    device().ClearRecord();
    StepSeconds(0.2);
    EXPECT_GT(first->renderedFrames(), 0);
    EXPECT_GT(device().peak(), 0.4f) << "rendered anew, it sounds as before";
}

TEST_F(AudioTest, NoTracksPlayNothing)
{
    MakeMusic({});
    // Waiting past the first second shows that the silence comes from the empty list and not from
    // the delay at the start.
    StepSeconds(1.5);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(device().plays().empty());
}

// Joins a mixer with two exposed volumes to the settings in a container. Tests edit the settings
// through the same single instance that the controller is injected with, then read the mixer to
// see what reached it.
class MixerControllerTest : public FrameDriver {
protected:
    MixerControllerTest()
    {
        mixer = std::make_shared<Engine::AudioMixer>("Mixer");
        music = mixer->AddGroup("Music");
        sfx = mixer->AddGroup("Sfx");
        mixer->ExposeVolume("volume_music", music);
        mixer->ExposeVolume("volume_sfx", sfx);
        Persistent::PersistentInstaller persistent;
        container.Install(persistent);
        container.Bind<GameSettingsManager>().AsSingle().FromNewObject().NonLazy();
        container.Start();
        settings = container.Resolve<GameSettingsManager>();
    }

    // Settings edited before this call are already applied when it returns, because the one step
    // it takes runs the controller's Start.
    AudioMixerController& MakeController()
    {
        Engine::GameObject* object = Create("Audio", nullptr, false);
        auto* controller = object->AddComponent<AudioMixerController>();
        controller->SetAudioMixer(mixer);
        container.InjectGameObject(*object);
        object->SetActive(true);
        Step(); // Start
        return *controller;
    }
    float Decibels(const char* key) const
    {
        // The initial 1.0 matches none of the expected volumes, so a failed read cannot pass for
        // an unmuted 0 dB. EXPECT is used because ASSERT cannot return from a function that gives
        // back a value.
        float value = 1.0f;
        EXPECT_TRUE(mixer->GetFloat(key, value));
        return value;
    }

    Engine::DiContainer container;
    GameSettingsManager* settings = nullptr;
    std::shared_ptr<Engine::AudioMixer> mixer;
    std::shared_ptr<Engine::AudioMixerGroup> music, sfx;
};

TEST_F(MixerControllerTest, SettingsMuteTheirGroupsAtStartAndAtOnceWhenSaved)
{
    // Changed without saving: the controller has to read the value itself when it starts, as no
    // save tells it.
    settings->Settings().Music = false;
    AudioMixerController& controller = MakeController();
    EXPECT_FLOAT_EQ(Decibels("volume_music"), -138.1551f);
    EXPECT_FLOAT_EQ(Decibels("volume_sfx"), 0.0f);

    struct Case {
        bool music;
        bool sfx;
    };
    // From music off and sound on, the first case flips both, the second flips music only and the
    // third flips both again. The last leaves both unmuted, which the gain check after the loop
    // relies on.
    for (Case c : {Case{true, false}, Case{false, false}, Case{true, true}}) {
        settings->Settings().Music = c.music;
        settings->Settings().Sfx = c.sfx;
        settings->Save();
        EXPECT_FLOAT_EQ(Decibels("volume_music"), c.music ? 0.0f : -138.1551f) << "at once, no frame needed";
        EXPECT_FLOAT_EQ(Decibels("volume_sfx"), c.sfx ? 0.0f : -138.1551f);
    }
    EXPECT_EQ(music->EffectiveGain(), 1.0f);
    // Mutes by exposed name, past the settings. The gain must be exactly 0, where plain conversion
    // of -138 dB would leave about 0.0000001.
    controller.SetMute("volume_music", true);
    EXPECT_EQ(music->EffectiveGain(), 0.0f) << "-138 dB is below the mixer's floor: silence";
}

TEST_F(MixerControllerTest, MutedMusicKeepsPlayingSilently)
{
    auto& device = dynamic_cast<Engine::NullAudioDevice&>(Engine::AudioSystem::Of(world()).device());
    MakeController();
    Engine::GameObject* object = Create("Music", nullptr, false);
    auto* source = object->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    // Without this routing the music group's volume would have no effect on the source, and the
    // mute below would not be heard.
    source->SetOutputAudioMixerGroup(music);
    auto* player = object->AddComponent<GameMusic>();
    player->SetClips({Tone("song", 10.0f)});
    player->SetAudioSource(source);
    object->SetActive(true);
    StepSeconds(0.5);
    EXPECT_GT(device.peak(), 0.4f);

    settings->Settings().Music = false;
    settings->Save();
    // Drops the half second heard before the mute, so that the audible frames counted below all
    // belong to the time after saving.
    device.ClearRecord();
    StepSeconds(1.0);
    EXPECT_TRUE(source->isPlaying());
    // 0.5 s before the mute plus 1.0 s after it: the position moved on, so the track was neither
    // stopped nor restarted.
    EXPECT_NEAR(source->time(), 1.5f, 0.05f);
    EXPECT_LT(device.audibleFrames(), 800) << "silent after the one-frame ramp";
}

TEST_F(MixerControllerTest, AKeyTheMixerDoesNotExposeIsReported)
{
    AudioMixerController& controller = MakeController();
    // The fixture exposes only the music and sfx volumes, so this name reaches the mixer without a
    // match and must end in a logged error.
    controller.SetMute("volume_voice", true);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "AudioMixerController: the mixer exposes no parameter volume_voice"));
}

class FeedbackTest : public FrameDriver {
protected:
    FeedbackTest()
    {
        // The signals are declared before the feedback object is activated, since it subscribes on
        // being enabled.
        bus.DeclareSignal<Signals::ToolsSetUpgradedSignal>();
        bus.DeclareSignal<Garage::Signals::GarageUnlockedSignal>();
        bus.DeclareSignal<Garage::Signals::GarageUpgradedSignal>();
        container.BindInstance(bus);
        container.Start();
        Engine::GameObject* object = Create("Fanfares", nullptr, false);
        fanfare = object->AddComponent<AudioSource>();
        fanfare->SetPlayOnAwake(false);
        fanfare->SetClip(Tone("fanfare", 2.0f));
        feedback = object->AddComponent<AudioFeedback>();
        feedback->SetFanfares(fanfare);
        container.InjectGameObject(*object);
        object->SetActive(true);
    }
    Engine::NullAudioDevice& device() { return dynamic_cast<Engine::NullAudioDevice&>(Engine::AudioSystem::Of(world()).device()); }

    // Declared before the container, so it is destroyed after it and outlives the container's
    // binding to it.
    Engine::SignalBus bus;
    Engine::DiContainer container;
    AudioSource* fanfare = nullptr;
    AudioFeedback* feedback = nullptr;
};

TEST_F(FeedbackTest, UpgradesAndUnlocksRestartTheFanfare)
{
    bus.Fire(Signals::ToolsSetUpgradedSignal(Detailing::Tools::EToolsSet::PolishingSet, 2));
    StepSeconds(0.5);
    EXPECT_NEAR(fanfare->time(), 0.5f, 0.05f);
    bus.Fire(Signals::ToolsSetUpgradedSignal(Detailing::Tools::EToolsSet::PolishingSet, 3));
    // No frame is stepped after the signal, so the restart must happen inside Fire itself; the
    // position was near 0.5 s just before.
    EXPECT_EQ(fanfare->time(), 0.0f) << "a second upgrade restarts it";
    bus.Fire(Garage::Signals::GarageUnlockedSignal("garage_gaming"));
    bus.Fire(Garage::Signals::GarageUpgradedSignal("garage_gaming", 0, 1));
    // Four signals, two tool upgrades, one unlock and one garage upgrade, give one play each,
    // including those that cut a running fanfare short.
    EXPECT_EQ(device().plays().size(), 4u);

    fanfare->gameObject()->SetActive(false); // disabled: unsubscribed
    fanfare->gameObject()->SetActive(true);
    fanfare->Stop();
    bus.Fire(Garage::Signals::GarageUnlockedSignal("garage_vexmor"));
    // One more signal takes the count from 4 to 5. A subscription left over from before the object
    // was disabled would make it 6.
    EXPECT_EQ(device().plays().size(), 5u) << "subscribed once again, not twice";
}

TEST_F(AudioTest, ButtonClickPlaysTheUIManagersClick)
{
    Engine::GameObject* ui = Create("UI", nullptr, false);
    auto* clickSource = ui->AddComponent<AudioSource>();
    clickSource->SetPlayOnAwake(false);
    clickSource->SetClip(Tone("click", 0.05f));
    auto* manager = ui->AddComponent<UI::UIManager>();
    manager->SetButtonClickedSfx(clickSource);
    Engine::SignalBus bus;
    Engine::DiContainer container;
    container.BindInstance(bus);
    container.BindInstance(*manager);
    container.Start();
    container.InjectGameObject(*ui);
    ui->SetActive(true);

    Engine::GameObject* buttonObject = Create("Button", nullptr, false);
    auto* button = buttonObject->AddComponent<Engine::Button>();
    // Added before the injection below, so that the click component receives the UI manager along
    // with the rest of the button's object.
    ButtonClickSFX::AddTo(*button);
    container.InjectGameObject(*buttonObject);
    buttonObject->SetActive(true);
    button->Press();
    EXPECT_TRUE(clickSource->isPlaying());
    ASSERT_EQ(device().plays().size(), 1u);
    EXPECT_EQ(device().plays()[0].clip, "click");

    Engine::GameObject* lone = Create("Lone button");
    auto* orphan = ButtonClickSFX::AddTo(*lone->AddComponent<Engine::Button>());
    // This button's object was never injected, so the click must report the missing manager and
    // return. Comparing the whole list also shows that nothing else in the test logged an error.
    orphan->PlaySFX();
    EXPECT_EQ(log().Lines(Engine::LogLevel::Error), std::vector<std::string>{"<color=red>PlaySFX</color> UIManager not injected!"});
}

} // namespace
