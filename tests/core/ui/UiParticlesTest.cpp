// UI particles: emission by rate with the remainder carried over, a fixed pool, timed plays,
// named effects and the particles drawn over the UI.
#include "core/ui/particles/ParticlesOverUI.h"
#include "core/ui/particles/ParticlesUI2d.h"
#include "core/ui/particles/UIParticleSystem.h"
#include "engine/core/Transform.h"
#include "engine/io/Device.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/FrameDriver.h"

namespace {

// Base for the emitter tests. With default settings a system has 32 particles, emits 15 a second
// and lets each live for about 1 s; the step lengths in the tests are worked out from these
// numbers.
class UiParticlesTest : public Engine::Testing::FrameDriver {
protected:
    UI::UIParticleSystem* MakeSystem(UI::UIParticleSystem::Settings settings = {})
    {
        // Kept inactive until the settings are in, so the system first wakes with the pool size
        // and prewarm choice of the test.
        auto* go = Create("Emitter", nullptr, false);
        go->AddComponent<Engine::RectTransform>();
        auto* system = go->AddComponent<UI::UIParticleSystem>();
        system->SetSettings(settings);
        go->SetActive(true);
        return system;
    }
};

TEST_F(UiParticlesTest, PoolIsMadeOnceWithNamedInactiveParticles)
{
    UI::UIParticleSystem* system = MakeSystem();
    // The pool is there before any Play or Step, and its size is the default maximum.
    ASSERT_EQ(system->particles().size(), 32u);
    EXPECT_EQ(system->particles()[0].Image->gameObject()->name(), "Particle 0");
    EXPECT_FALSE(system->AnyParticleAlive());
}

// One frame of the given length at 15 a second: the remainder carries into the next frame.
TEST_F(UiParticlesTest, EmissionByRateCarriesTheRemainder)
{
    struct Case {
        double frame;
        int spawned;
    };
    // At 15 a second, 0.1 s gives 1.5 and so 1 particle, 0.3 s gives 4.5 and so 4, and 0.05 s
    // gives 0.75 and so none yet.
    for (const Case& c : {Case{0.1, 1}, Case{0.3, 4}, Case{0.05, 0}}) {
        UI::UIParticleSystem::Settings settings;
        // Far longer than the frames stepped, so no particle dies and the alive count equals the
        // number spawned.
        settings.LifeTime = 10.0f;
        UI::UIParticleSystem* system = MakeSystem(settings);
        system->Play(5.0f);
        world().SetFixedStep(c.frame);
        Step();
        EXPECT_EQ(system->AliveCount(), c.spawned) << "frame " << c.frame;
        // Removes the emitter before the next case changes the step length.
        Engine::Destroy(system->gameObject());
    }
}

// Half a life's worth already in flight, a frame after the start, without playing.
TEST_F(UiParticlesTest, PrewarmStartsWithParticlesInMidLife)
{
    struct Case {
        float rate;
        int maxParticles;
        int expected;
    };
    // Half of a 1 s life at 15 a second is 7.5, cut to 7. At 100 a second it is 50, which the pool
    // limits to 32.
    for (const Case& c : {Case{15.0f, 32, 7}, Case{100.0f, 32, 32}}) {
        UI::UIParticleSystem::Settings settings;
        settings.Prewarm = true;
        settings.EmissionPerSecond = c.rate;
        settings.MaxParticles = c.maxParticles;
        UI::UIParticleSystem* system = MakeSystem(settings);
        Step(); // starts
        // The first step only starts the system; the prewarmed particles appear in the second.
        EXPECT_EQ(system->AliveCount(), 0) << c.rate;
        Step();
        EXPECT_EQ(system->AliveCount(), c.expected) << c.rate;
        EXPECT_FALSE(system->IsPlaying());
        for (const auto& particle : system->particles())
            if (particle.Image->gameObject()->activeSelf()) {
                // A particle's LifeTime counts its age upwards, unlike the LifeTime in the
                // settings, which is the whole span. Ageing can therefore only push it over the
                // upper bound, and only that bound is widened.
                EXPECT_GE(particle.LifeTime, 0.4f);
                EXPECT_LE(particle.LifeTime, 0.6f + 1.0f / 30.0f); // and at most two frames of ageing
            }
        Engine::Destroy(system->gameObject());
    }
}

TEST_F(UiParticlesTest, ZeroOrNegativeRateEmitsNothing)
{
    for (float rate : {0.0f, -3.0f}) {
        UI::UIParticleSystem::Settings settings;
        settings.EmissionPerSecond = rate;
        settings.Loop = true;
        UI::UIParticleSystem* system = MakeSystem(settings);
        system->Play(1.0f);
        StepSeconds(0.5);
        EXPECT_FALSE(system->AnyParticleAlive()) << rate;
        // Having nothing to emit does not end the play.
        EXPECT_TRUE(system->IsPlaying());
    }
}

TEST_F(UiParticlesTest, AFullPoolDropsNewParticles)
{
    UI::UIParticleSystem::Settings settings;
    settings.LifeTime = 10.0f;
    UI::UIParticleSystem* system = MakeSystem(settings);
    // Burst needs neither Play nor a frame: the particles are alive as soon as it returns.
    system->Burst(32);
    EXPECT_EQ(system->AliveCount(), 32);
    // All 32 slots are taken, so the five find no place and the pool does not grow.
    system->Burst(5);
    EXPECT_EQ(system->AliveCount(), 32);
}

TEST_F(UiParticlesTest, TimedPlayStopsEmittingAndTheLastParticleDiesALifeLater)
{
    UI::UIParticleSystem* system = MakeSystem();
    system->Play(1.0f);
    // Just past the end of the play. The last particles were emitted shortly before 1 s and live
    // about 1 s, so some are still in flight now and all are gone by 2.05 s.
    StepSeconds(1.05);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_TRUE(system->AnyParticleAlive());
    StepSeconds(1.0);
    EXPECT_FALSE(system->AnyParticleAlive());
}

TEST_F(UiParticlesTest, ParticlesFlyAlongTheDirectionAndFadeByAge)
{
    UI::UIParticleSystem::Settings settings;
    // Angle 0 points straight up, so all the speed goes into y.
    settings.EmissionAngle = 0.0f;
    // Equal minimum and maximum take the randomness out of the speed.
    settings.SpeedMinMax = Engine::Vector2(100.0f, 100.0f);
    // The keys run over the share of life used up, from opaque at 0 to clear at 1; halfway
    // through, alpha is about 0.5.
    settings.ColorOverTime.Keys = {{0.0f, Engine::Color::white()}, {1.0f, Engine::Color(1.0f, 1.0f, 1.0f, 0.0f)}};
    UI::UIParticleSystem* system = MakeSystem(settings);
    system->SpawnParticle(0.0f);
    // The first spawn takes the first slot. The reference can be held across frames because the
    // pool is made once.
    const UI::UIParticleSystem::Particle& p = system->particles()[0];
    EXPECT_NEAR(p.Velocity.x, 0.0f, 1e-4f);
    EXPECT_NEAR(p.Velocity.y, 100.0f, 1e-3f);
    StepSeconds(0.5);
    // 100 units a second for 0.5 s makes 50; the tolerance of 3 covers a frame of movement, about
    // 1.7 units.
    EXPECT_NEAR(p.Image->rectTransform()->anchoredPosition().y, 50.0f, 3.0f);
    EXPECT_LT(p.Image->color().a, 0.6f);
}

TEST_F(UiParticlesTest, DisablingHidesEveryParticle)
{
    UI::UIParticleSystem* system = MakeSystem();
    system->Burst(3);
    // No step follows, so the particles have to be hidden during the deactivation itself.
    system->gameObject()->SetActive(false);
    EXPECT_FALSE(system->AnyParticleAlive());
}

// Adds a ParticlesUI2d with a single effect made of one emitter, which the tests reach as
// GoldRain.
class ParticlesUI2dTest : public UiParticlesTest {
protected:
    ParticlesUI2dTest()
    {
        auto* go = Create("Effects", nullptr, false);
        go->AddComponent<Engine::RectTransform>();
        effects = go->AddComponent<UI::ParticlesUI2d>();
        go->SetActive(true);
        rain = MakeSystem();
        UI::ParticlesUI2d::Effect effect;
        effect.ParticleSystems = {rain};
        // The effects are handed over after activation, so the component must accept a new list
        // while active; UnknownEffectCompletesAtOnce relies on this too.
        effects->SetEffects({effect});
    }

    UI::ParticlesUI2d* effects = nullptr;
    UI::UIParticleSystem* rain = nullptr;
};

TEST_F(ParticlesUI2dTest, CompletesOnceTheLastParticleHasDied)
{
    int completed = 0;
    effects->Play(UI::ParticlesUI2d::EEffectId::GoldRain, 1.0f, 5, [&] { ++completed; });
    EXPECT_TRUE(rain->IsPlaying());
    // Emission ended at 1 s, but particles up to 1 s old are still flying, and the completion
    // waits for them.
    StepSeconds(1.1);
    EXPECT_EQ(completed, 0); // particles still in flight
    StepSeconds(1.1);
    EXPECT_EQ(completed, 1);
}

TEST_F(ParticlesUI2dTest, NegativeDurationPlaysTheDefault)
{
    int completed = 0;
    effects->Play(UI::ParticlesUI2d::EEffectId::GoldRain, -1.0f, 0, [&] { ++completed; });
    // The default play outlasts 2.9 s. With about 1 s more for the last particles, it has to be
    // complete by 4.4 s.
    StepSeconds(2.9);
    EXPECT_TRUE(rain->IsPlaying());
    StepSeconds(1.5);
    EXPECT_EQ(completed, 1);
}

TEST_F(ParticlesUI2dTest, UnknownEffectCompletesAtOnce)
{
    // With the list empty GoldRain cannot be found; the callback then runs inside Play, so a
    // caller waiting on it goes on.
    effects->SetEffects({});
    int completed = 0;
    effects->Play(UI::ParticlesUI2d::EEffectId::GoldRain, 1.0f, 0, [&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(rain->IsPlaying());
}

TEST_F(ParticlesUI2dTest, StopAllCancelsTheCompletion)
{
    int completed = 0;
    effects->Play(UI::ParticlesUI2d::EEffectId::GoldRain, 1.0f, 0, [&] { ++completed; });
    StepSeconds(0.3);
    effects->StopAll();
    EXPECT_FALSE(rain->IsPlaying());
    // Longer than the 1 s play and the 1 s life together, so a completion still pending would have
    // fired by now.
    StepSeconds(3.0);
    EXPECT_EQ(completed, 0);
}

// Wires a camera, a canvas and one particle system to a ParticlesOverUI while its object is
// inactive, so that activation finds them all along with the texture scale.
class ParticlesOverUITest : public Engine::Testing::FrameDriver {
protected:
    ParticlesOverUITest()
    {
        auto* go = Create("OverUI", nullptr, false);
        canvas = Create("Canvas", go->transform());
        camera = Create("Camera")->AddComponent<Engine::Camera>();
        system = Create("Sparkles")->AddComponent<Engine::ParticleSystem>();
        // Leaves the start of the particles to Play.
        system->main.playOnAwake = false;
        // Equal bounds fix the life at 0.5 s, so the time the particles take to drain is known.
        system->main.startLifetime = {0.5f, 0.5f};
        overUi = go->AddComponent<UI::ParticlesOverUI>();
        overUi->SetCanvas(canvas);
        overUi->SetCamera(camera);
        overUi->SetParticleSystems({system});
        overUi->SetRenderTextureScale(0.5f);
        go->SetActive(true);
    }

    Engine::GameObject* canvas = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::ParticleSystem* system = nullptr;
    UI::ParticlesOverUI* overUi = nullptr;
};

TEST_F(ParticlesOverUITest, OffUntilPlayedAndTheTextureFollowsTheScale)
{
    EXPECT_FALSE(camera->enabled());
    EXPECT_FALSE(canvas->activeSelf());
    ASSERT_NE(overUi->renderTexture(), nullptr);
    // A scale of 0.5 gives a texture half as wide as the screen.
    EXPECT_EQ(overUi->renderTexture()->width(), Engine::Device::screenWidth() / 2);
    EXPECT_EQ(camera->targetTexture(), overUi->renderTexture());
}

TEST_F(ParticlesOverUITest, StopDrainsTheParticlesBeforeTheCameraGoesOff)
{
    overUi->Play(1.0f);
    EXPECT_TRUE(camera->enabled());
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_TRUE(overUi->IsPlaying());
    // The timed play ended at 1 s, but the last particles live until about 1.5 s, and turning the
    // camera off now would cut them short.
    StepSeconds(1.1);
    EXPECT_TRUE(camera->enabled()); // draining
    StepSeconds(1.0);
    EXPECT_FALSE(overUi->IsPlaying());
    EXPECT_FALSE(camera->enabled());
    EXPECT_FALSE(canvas->activeSelf());
}

TEST_F(ParticlesOverUITest, TheCameraStaysOnWhileAChildSystemStillShowsParticles)
{
    // Not in the list given to SetParticleSystems: the trail is reached only as a child of the
    // listed system.
    auto* trail = Create("Trail", system->transform())->AddComponent<Engine::ParticleSystem>();
    trail->main.playOnAwake = false;
    trail->main.startLifetime = {2.0f, 2.0f};
    overUi->Play(1.0f);
    // The parent's last particles end near 1.5 s, the child's near 3 s. The camera must still be
    // on at 2 s and may be off at 3.5 s.
    StepSeconds(2.0); // the parent's own particles have gone, the child's fly on
    EXPECT_FALSE(system->isPlaying());
    EXPECT_TRUE(trail->isPlaying());
    EXPECT_TRUE(camera->enabled());
    StepSeconds(1.5);
    EXPECT_FALSE(camera->enabled());
    EXPECT_FALSE(canvas->activeSelf());
}

TEST_F(ParticlesOverUITest, PlayWithinATimedPlayCancelsTheDelayedStop)
{
    overUi->Play(2.0f);
    StepSeconds(1.0);
    // Comes 1 s before the first play would stop. Without a duration it runs on, so the old stop
    // must not strike at 2 s; the check is made at 4 s.
    overUi->Play();
    StepSeconds(3.0);
    EXPECT_TRUE(system->isEmitting());
    EXPECT_TRUE(camera->enabled());
}

} // namespace
