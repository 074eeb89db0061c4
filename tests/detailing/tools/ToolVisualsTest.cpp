/*
 * Checks how the visual part of a tool reacts to SetShooting, to a swapped particle template and
 * to a skin definition. Each test builds a small model by hand, wires the component's fields
 * directly, and then reads particle state, spin speed or rotation. Some effects are expected right
 * after the call and others only after a step, and the place of each Step shows which is which.
 */
#include "detailing/tools/BrushDetailingToolVisual.h"
#include "detailing/tools/FoamGunRotatorToolVisual.h"
#include "detailing/tools/GenericShootingTool.h"
#include "detailing/tools/Polisher.h"
#include "detailing/tools/ToolSkinDefinition.h"
#include "detailing/tools/TrashCanToolVisual.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

namespace {

using namespace Detailing::Tools;

class ToolVisualsTest : public Engine::Testing::FrameDriver {
protected:
    // The flag is set after the component was added to a live object, when the system may already
    // have started. Stopping and clearing it gives the tests a system that is idle and empty.
    Engine::ParticleSystem* Particles(Engine::GameObject* model, bool playOnAwake = false)
    {
        auto* go = Create("Particles", model->transform());
        auto* particles = go->AddComponent<Engine::ParticleSystem>();
        particles->main.playOnAwake = playOnAwake;
        if (!playOnAwake) particles->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
        return particles;
    }
    static Engine::Template ParticlesTemplate()
    {
        return Engine::Template([](Engine::Transform* parent) {
            auto* go = Engine::GameObject::Create("Swapped", parent);
            go->AddComponent<Engine::ParticleSystem>();
            return go;
        });
    }
};

TEST_F(ToolVisualsTest, ABrushKeepsPlayingWhileToldToShootAndStopsOnce)
{
    auto* model = Create("Brush");
    auto* brush = model->AddComponent<BrushDetailingToolVisual>();
    brush->_particleSystem = Particles(model);
    brush->SetShooting(true);
    Step(5);
    // A restart would set the time back to zero, so an unchanged time after the second call shows
    // that the system was left running.
    const float running = brush->_particleSystem->time();
    brush->SetShooting(true);
    EXPECT_FLOAT_EQ(brush->_particleSystem->time(), running); // not restarted
    EXPECT_TRUE(brush->_particleSystem->isEmitting());
    brush->SetShooting(false);
    EXPECT_FALSE(brush->_particleSystem->isEmitting());

    brush->SetParticleSystem(ParticlesTemplate());
    ASSERT_NE(brush->_particleSystem, nullptr);
    EXPECT_EQ(brush->_particleSystem->gameObject()->name(), "Swapped");
    // No frame runs between the swap and the count, so the three particles can only come from this
    // call, even though the brush is not shooting.
    brush->EmitParticles(3);
    EXPECT_EQ(brush->_particleSystem->particleCount(), 3);
}

TEST_F(ToolVisualsTest, AShootingToolWithoutTogglingOnlyChangesTheRate)
{
    auto* model = Create("Washer");
    auto* particles = Particles(model);
    auto* washer = model->AddComponent<GenericShootingTool>();
    washer->_shootingParticles = particles;
    washer->SetShooting(true);
    // With _togglePlayState off, shooting only switches the emission rate between 90 and 0 and
    // never starts the system; with it on, as below, the system is played too.
    EXPECT_FLOAT_EQ(particles->emission.rateOverTime, 90.0f);
    EXPECT_FALSE(particles->isPlaying());
    washer->SetShooting(false);
    EXPECT_FLOAT_EQ(particles->emission.rateOverTime, 0.0f);

    washer->_togglePlayState = true;
    washer->SetShooting(true);
    EXPECT_TRUE(particles->isPlaying());
}

TEST_F(ToolVisualsTest, TheFoamGunSpraysItsSkinsFoamColourAndEasesItsSpin)
{
    ToolSkinDefinition skin;
    skin.FoamSkin = Cars::FoamSkin{};
    // Green at 0.5 is the mark to look for: the spray must take ColorB of the skin as its start
    // colour.
    skin.FoamSkin->ColorB = Engine::Color(1.0f, 0.5f, 0.0f, 1.0f);
    auto* model = Create("FoamGun");
    auto* nozzle = Create("Nozzle", model->transform());
    auto* gun = model->AddComponent<FoamGunRotatorToolVisual>();
    gun->_shootingParticles = Particles(model);
    gun->_rotatableTransform = nozzle->transform();
    gun->SetSkinDefinition(&skin);
    Step();
    EXPECT_FLOAT_EQ(gun->_shootingParticles->main.startColor.g, 0.5f);
    // The spin idles at 10 and eases towards 360 while shooting, so one frame later it lies
    // strictly between them and after three seconds within 1 of the target.
    EXPECT_FLOAT_EQ(gun->CurrentSpeed(), 10.0f);
    gun->SetShooting(true);
    Step();
    EXPECT_GT(gun->CurrentSpeed(), 10.0f);
    EXPECT_LT(gun->CurrentSpeed(), 360.0f);
    StepSeconds(3.0);
    EXPECT_NEAR(gun->CurrentSpeed(), 360.0f, 1.0f);

    // A skin without a foam look keeps the template's colour.
    auto* plain = Create("PlainGun")->AddComponent<FoamGunToolVisual>();
    plain->_shootingParticles = Particles(plain->gameObject());
    plain->_shootingParticles->main.startColor = Engine::Color(0.2f, 0.2f, 0.2f, 1.0f);
    // FoamSkin is an optional and is empty here, so the start colour set above must survive
    // SetSkinDefinition and the following frame.
    ToolSkinDefinition noFoam;
    plain->SetSkinDefinition(&noFoam);
    Step();
    EXPECT_FLOAT_EQ(plain->_shootingParticles->main.startColor.r, 0.2f);
}

TEST_F(ToolVisualsTest, ThePolisherPadSpinsSlowOrFastWithoutARamp)
{
    auto* model = Create("Polisher");
    auto* pad = Create("Pad", model->transform());
    auto* polisher = model->AddComponent<Polisher>();
    polisher->_polisherEnd = pad->transform();
    EXPECT_FLOAT_EQ(polisher->RotatingSpeed(), 30.0f);
    polisher->SetShooting(true);
    // Read without a step in between: the speed jumps from 30 to 440 in the call itself.
    EXPECT_FLOAT_EQ(polisher->RotatingSpeed(), 440.0f);
    Step();
    EXPECT_NE(pad->transform()->localRotation().z, 0.0f);

    polisher->SetParticleSystem(ParticlesTemplate());
    EXPECT_NE(polisher->_particleSystem, nullptr);
    // An empty template takes the current particle system away and leaves the pointer null.
    polisher->SetParticleSystem({});
    EXPECT_EQ(polisher->_particleSystem, nullptr);
}

TEST_F(ToolVisualsTest, TheTrashCanLidTurnsInATweenAndStartsClosed)
{
    auto* model = Create("Can");
    auto* lid = Create("Lid", model->transform());
    // A lid left at 10 degrees in the model must be turned to the closed rotation at start, which
    // the first step checks.
    lid->transform()->SetLocalEulerAngles({10, 0, 0});
    auto* can = model->AddComponent<TrashCanToolVisual>();
    can->_lidTransform = lid->transform();
    can->_openRotation = Engine::Quaternion::Euler(-80, 0, 0);
    Step();
    EXPECT_NEAR(lid->transform()->localEulerAngles().x, 0.0f, 1e-3f);
    can->OpenLid();
    StepSeconds(0.5);
    // Compared as the angle between two rotations, because Euler angles are ambiguous: -80 degrees
    // can read back as 280.
    EXPECT_NEAR(Engine::Quaternion::Angle(lid->transform()->localRotation(), can->_openRotation), 0.0f, 0.1f);
    can->CloseLid();
    StepSeconds(0.5);
    EXPECT_NEAR(Engine::Quaternion::Angle(lid->transform()->localRotation(), can->_closedRotation), 0.0f, 0.1f);
}

} // namespace
