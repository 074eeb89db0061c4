/*
 * Plays whole fender games with a scripted finger and checks that the arc, the mud mask and the
 * brush agree on one share. The fixture wires the game by hand, injects it and then switches it
 * on. Follow aims at the arc's next point, steps a frame and reads the mask back from the mud's
 * material each time a point goes. The arc's direction is read after StartGame, since it decides
 * both which mask is wiped and which end the brush finishes at.
 */
#include "car/elements/CarFenderMud.h"
#include "detailing/minigames/ArcPath.h"
#include "detailing/minigames/FenderCleaningMiniGame.h"
#include "detailing/minigames/FollowArc.h"
#include "detailing/tools/WheelRimFenderBrush.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderLibrary.h"
#include "tests/detailing/minigames/WheelGameFixture.h"

#include <gtest/gtest.h>

namespace {

using Detailing::Tools::EToolController;
using Detailing::Tools::FenderCleaningMiniGame;
using Detailing::Tools::WheelRimFenderBrush;
using Engine::Vector3;

// A fender game as the car builder lays it out, over the fixture's rim: the arc and the
// brush's path share one frame, the mud has its own material.
class FenderCleaningMiniGameTest : public WheelGameTesting::RimHolesFixture {
protected:
    FenderCleaningMiniGameTest()
    {
        // The hierarchy stays inactive until its references are set and the container has injected
        // it, so nothing in it is switched on half wired.
        Engine::GameObject* root = Create("FenderGame", nullptr, false);
        fender = root->AddComponent<FenderCleaningMiniGame>();
        Engine::GameObject* arcObject = Create("Arc", root->transform(), false);
        arc = arcObject->AddComponent<Detailing::Tools::FollowArc>();
        arc->_circle = Create("Circle", arcObject->transform())->transform();
        path = Create("Path", root->transform())->AddComponent<Detailing::Tools::ArcPath>();
        path->transform()->SetRotation(Engine::Quaternion::LookRotation(Vector3(0, 0, -1)));
        // Radius 1 and 0 to 120 degrees match the arc's own shape, so one share stands for the
        // same stretch on both.
        path->_radius = 1.0f;
        path->_minAngle = 0.0f;
        path->_maxAngle = 120.0f;
        Engine::GameObject* mudObject = Create("Mud", root->transform());
        auto* renderer = mudObject->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<Engine::Material>(Engine::ShaderLibrary::Unlit));
        mud = mudObject->AddComponent<Cars::CarElements::CarFenderMud>();
        mud->SetMeshRenderer(renderer);
        fender->_followArc = arc;
        fender->_brushCleaningPath = path;
        fender->_mud = mud;
        fender->_holdIndicator = Create("Indicator", root->transform())->transform();
        container.InjectGameObject(*root);
        root->SetActive(true);
        // The rim must be set before StartGame, which refuses to run without one.
        fender->Rim = rim;
        fender->MainCamera = camera;
        brush = dynamic_cast<WheelRimFenderBrush*>(tools->Activate(EToolController::WheelRimFenderBrush));
        fender->WheelRimFenderBrush = brush;
    }

    // Meant to be called only while the arc has a point left; Follow checks this before each new
    // aim.
    Vector3 NextPointScreen() const
    {
        Vector3 next;
        arc->NextPointWorld(next);
        return camera->WorldToScreenPoint(next);
    }
    // Each direction wipes its own mask value, so the one to read depends on the arc. The other
    // stays at the 0 the test gave it.
    float Wiped() const
    {
        const auto material = mud->meshRenderer()->material();
        return material->GetFloat(arc->RightToLeft ? "RightToLeftMask" : "LeftToRightMask");
    }
    // Slides the finger onto the next point frame by frame; answers the wiped share after each
    // point collected (a finger near several points collects them on consecutive frames).
    std::vector<float> Follow()
    {
        std::vector<float> wiped;
        Vector3 at = NextPointScreen();
        // The touch is stamped a millisecond ahead, so it is taken by the next step and not lost
        // in the frame already played.
        script->TouchAt(Now() + 0.001, 0, Engine::TouchPhase::Began, {at.x, at.y});
        // The frame limit ends the loop if a point is never reached; the result is then shorter
        // than 13 and the caller's size check fails.
        for (int frame = 0; frame < 200 && arc->PointsLeft() > 0; ++frame) {
            const int left = arc->PointsLeft();
            Step();
            // Adds one entry for a frame in which points went, however many, so 13 entries also
            // prove that no frame took two.
            if (arc->PointsLeft() < left)
                wiped.push_back(Wiped());
            // After the last point there is nothing left to aim at, so the finger stays where it
            // was and is lifted from there.
            if (arc->PointsLeft() > 0) {
                at = NextPointScreen();
                script->TouchAt(Now() + 0.001, 0, Engine::TouchPhase::Moved, {at.x, at.y});
            }
        }
        Step();
        script->TouchAt(Now() + 0.001, 0, Engine::TouchPhase::Ended, {at.x, at.y});
        Step(2);
        return wiped;
    }

    FenderCleaningMiniGame* fender = nullptr;
    Detailing::Tools::FollowArc* arc = nullptr;
    Detailing::Tools::ArcPath* path = nullptr;
    Cars::CarElements::CarFenderMud* mud = nullptr;
    WheelRimFenderBrush* brush = nullptr;
};

TEST_F(FenderCleaningMiniGameTest, FollowingTheArcWipesTheMudAndMovesTheBrushByTheSameShare)
{
    for (const int seed : {1, 2, 3, 4, 5, 6}) {
        // Seeding before StartGame makes each of the six games repeatable.
        Engine::Random::InitState(static_cast<std::uint32_t>(seed));
        fender->StartGame();
        // The previous game switched the mud off and left its mask wiped, so both are put back
        // before the finger moves.
        mud->gameObject()->SetActive(true);
        mud->SetLeftToRightMask(0.0f);
        mud->SetRightToLeftMask(0.0f);
        SCOPED_TRACE(arc->RightToLeft);
        Step(2);
        EXPECT_EQ(arc->PointsLeft(), 13) << "every game starts with a full arc";
        const std::vector<float> wiped = Follow();
        ASSERT_EQ(wiped.size(), 13u);
        // The mask runs one point behind: the first hit reads 0 and the thirteenth 12/13. It never
        // reads 1, because completion hides the whole mud instead.
        for (std::size_t i = 0; i < wiped.size(); ++i)
            EXPECT_NEAR(wiped[i], static_cast<float>(i) / 13.0f, 1e-5f) << "the share collected before the point";
        // The last hit reports 12/13 going left to right, and 1 - 12/13 = 1/13 going right to
        // left.
        const float lastT = arc->RightToLeft ? 1.0f / 13.0f : 12.0f / 13.0f;
        EXPECT_LT((brush->_brushParticleSystem->transform()->position() - path->GetWorldPosition(lastT)).magnitude(), 1e-4f)
            << "the brush follows the path to the arc's share";
        EXPECT_TRUE(fender->Completed);
        EXPECT_EQ(fender->Progress, 1.0f);
        EXPECT_FALSE(mud->gameObject()->activeSelf()) << "the whole mud goes on completion";
        EXPECT_TRUE(fender->IsPlaying) << "it runs on until the stage stops it";
        fender->StopGame();
        EXPECT_FALSE(fender->IsPlaying);
        EXPECT_TRUE(fender->Completed);
    }
}

TEST_F(FenderCleaningMiniGameTest, StartingWithoutARimLogsAndLeavesTheGameAsItWas)
{
    fender->Rim = nullptr;
    fender->StartGame();
    EXPECT_FALSE(fender->IsPlaying);
    // The count covers the whole log, so this also requires that building the fixture logged no
    // error.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 1);
}

} // namespace
