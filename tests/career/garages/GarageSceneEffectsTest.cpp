/*
 * Runs three garage scene effects frame by frame and checks what a player would see: the camera
 * show for a finished car, the foam emitters under a car and the wet floor overlay. Each test
 * builds its objects in code, hands them to the controller and then advances time through the
 * frame driver. State is read from the engine components themselves, such as camera priority,
 * emission and renderer visibility, so the tests notice a controller that keeps its own state
 * right but does not apply it.
 */
#include "career/garages/CompletedCameraAnimationController.h"
#include "career/garages/UnderCarFoamEmitterController.h"
#include "career/garages/WetGroundController.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/routines/RoutineScheduler.h"
#include "tests/support/FrameDriver.h"

#include <set>
#include <string>
#include <vector>

using namespace Career;
using Engine::Testing::FrameDriver;

namespace {

// MakeShow fills camera and animation, and Play reads both, so a test must call MakeShow before
// Play.
class CompletedCameraShowTest : public FrameDriver {
protected:
    CompletedCameraAnimationController* MakeShow(int clips)
    {
        // Created inactive so that camera, animation and clips are all in place before
        // SetActive(true) wakes the controller.
        Engine::GameObject* go = Create("Show", nullptr, false);
        camera = go->AddComponent<Engine::VirtualCamera>();
        camera->SetPriority(1000);
        animation = go->AddComponent<Engine::Animation>();
        std::vector<std::string> names;
        for (int i = 0; i < clips; ++i) {
            names.push_back("Clip" + std::to_string(i));
            animation->AddClip(Engine::AnimationClip(names.back(), {{0.0f, {}, {}}, {0.5f, {1.0f, 0.0f, 0.0f}, {}}}));
        }
        auto* show = go->AddComponent<CompletedCameraAnimationController>();
        show->SetVirtualCamera(camera);
        show->SetAnimation(animation);
        show->SetClips(names);
        go->SetActive(true);
        return show;
    }
    // Runs the show to its end; the clips in the order they played.
    std::vector<std::string> Play(CompletedCameraAnimationController* show)
    {
        auto handle = world().routines().Start(show->Co_Play(nullptr));
        std::vector<std::string> played;
        // A name is stored only when it differs from the last one, so a clip seen on many frames
        // counts once. Priority is checked only while the routine runs: 11000 is the camera's 1000
        // raised by 10000, and it is back at -1 afterwards.
        RunUntil([&] {
            if (animation->playing() && (played.empty() || played.back() != animation->playing()->name()))
                played.push_back(animation->playing()->name());
            if (handle.IsRunning()) {
                EXPECT_EQ(camera->priority(), 11000);
            }
            return handle.IsDone();
        }, 600);
        return played;
    }

    Engine::VirtualCamera* camera = nullptr;
    Engine::Animation* animation = nullptr;
};

TEST_F(CompletedCameraShowTest, StartsInactiveAndPlaysThreeDifferentClipsAboveEveryView)
{
    // A fixed seed makes the random choice of three clips out of four repeatable.
    Engine::Random::InitState(3);
    CompletedCameraAnimationController* show = MakeShow(4);
    EXPECT_EQ(camera->priority(), -1) << "created inactive";
    const std::vector<std::string> played = Play(show);
    EXPECT_EQ(played.size(), 3u);
    EXPECT_EQ(std::set<std::string>(played.begin(), played.end()).size(), 3u);
    EXPECT_EQ(camera->priority(), -1);
}

TEST_F(CompletedCameraShowTest, AShowWithFewerClipsPlaysWhatItHas)
{
    CompletedCameraAnimationController* show = MakeShow(2);
    EXPECT_EQ(Play(show), (std::vector<std::string>{"Clip0", "Clip1"})) << "two clips keep their order";
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "The finished-car show has 2 clips, it plays 3"));
    EXPECT_EQ(camera->priority(), -1);
}

class GarageEffectsTest : public FrameDriver {};

TEST_F(GarageEffectsTest, FoamHitPlaysTheNearestEmitter)
{
    Engine::GameObject* root = Create("Emitters");
    std::vector<Engine::ParticleSystem*> systems;
    for (float x : {0.0f, 2.0f, 2.0f}) {
        Engine::GameObject* go = Create("Emitter", root->transform());
        go->transform()->SetPosition({x, 0.0f, 0.0f});
        auto* system = go->AddComponent<Engine::ParticleSystem>();
        // Silenced first, so that an emitter found emitting later can only have been started by a
        // reported hit.
        system->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
        systems.push_back(system);
    }
    auto* emitters = root->AddComponent<UnderCarFoamEmitterController>();
    emitters->GetParticleSystems();
    // The hit is 0.9 from the first emitter and 1.1 from the other two.
    emitters->ReportFoamEmitterHit({0.9f, 0.0f, 0.0f});
    EXPECT_TRUE(systems[0]->isEmitting());
    // Emitters two and three both lie at distance zero, so only the tie rule separates them.
    emitters->ReportFoamEmitterHit({2.0f, 0.0f, 0.0f});
    EXPECT_TRUE(systems[1]->isEmitting());
    EXPECT_FALSE(systems[2]->isEmitting()) << "equally near: the first";
    emitters->StopAll();
    for (auto* system : systems) EXPECT_FALSE(system->isPlaying());

    auto* empty = Create("None")->AddComponent<UnderCarFoamEmitterController>();
    // With no emitters gathered, a hit has to pass without effect.
    empty->ReportFoamEmitterHit({0.0f, 0.0f, 0.0f});
}

TEST_F(GarageEffectsTest, WetGroundGrowsWithWaterThenFadesOut)
{
    Engine::GameObject* root = Create("WetGround");
    Engine::GameObject* floor = Create("Floor", root->transform());
    auto* renderer = floor->AddComponent<Engine::MeshRenderer>();
    auto material = std::make_shared<Engine::Material>(Engine::ShaderLibrary::Unlit);
    material->SetFloat(WetGroundController::VisibilityProperty, 0.4f);
    auto* wet = root->AddComponent<WetGroundController>();
    wet->SetMaterial(material);
    wet->GetMeshRenderers();
    Step();
    EXPECT_FALSE(renderer->enabled()) << "hidden at start";
    EXPECT_FLOAT_EQ(wet->Visibility(), 0.4f) << "without changing the authored value";

    wet->NotifyWaterUsage();
    EXPECT_TRUE(renderer->enabled());
    EXPECT_NEAR(wet->Visibility(), 0.4f + 1.0f / 60.0f, 1e-4f);
    // 120 uses of 1/60 would add 2.0 in all, well past the upper limit of 1.
    for (int i = 0; i < 120; ++i) {
        wet->NotifyWaterUsage();
        Step();
    }
    EXPECT_FLOAT_EQ(wet->Visibility(), 1.0f) << "clamped";
    StepSeconds(1.2);
    EXPECT_TRUE(wet->FadedOut());
    // A water use while fading shows the overlay again from where the fade got to.
    StepSeconds(0.1);
    const float fading = wet->Visibility();
    EXPECT_LT(fading, 1.0f);
    wet->NotifyWaterUsage();
    // The use adds its 1/60 to the faded value; it does not jump back to 1 or to the authored 0.4.
    EXPECT_NEAR(wet->Visibility(), fading + 1.0f / 60.0f, 1e-4f);
    StepSeconds(0.2);
    EXPECT_FALSE(wet->FadedOut());
    // Long enough without water for the fade to reach zero, which also turns the renderer off
    // again.
    StepSeconds(2.0);
    EXPECT_FLOAT_EQ(wet->Visibility(), 0.0f);
    EXPECT_FALSE(renderer->enabled());
}

} // namespace
