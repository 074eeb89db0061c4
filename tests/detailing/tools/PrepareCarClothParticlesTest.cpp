// The prepare-for-sale cloth's spray: it plays while a finger is down, stops the frame it lifts,
// follows the cloth's model spraying into the surface, and its rate follows the spray's rarity.
#include "content/tools/ToolControllerTemplates.h"
#include "detailing/tools/GenericPaintMasksDetailingTool.h"
#include "detailing/tools/PrepareCarClothParticles.h"
#include "engine/core/Exceptions.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/detailing/tools/ToolTestFixture.h"

#include <gtest/gtest.h>

namespace ToolTesting {
namespace {

// Uses the cloth's real template from the game's content, so these tests also cover how the
// particles are attached to the tool.
class PrepareCarClothParticlesTest : public ToolFixture {
protected:
    PrepareCarClothParticles* ActivateCloth()
    {
        // Installs only the cloth's template out of the whole list. If none matched, the
        // activation below would yield null, and the caller's assertion would catch that.
        for (auto& tool : Content::Tools::ToolControllerTemplates::All())
            if (tool.Controller == EToolController::PrepareCarCloth) manager->SetTools({tool});
        ADetailingTool* cloth = manager->Activate(EToolController::PrepareCarCloth);
        return cloth ? cloth->GetComponent<PrepareCarClothParticles>() : nullptr;
    }
    Engine::ParticleSystem* Spray(PrepareCarClothParticles& particles)
    {
        return particles.gameObject()->GetComponentInChildren<Engine::ParticleSystem>(true);
    }
};

TEST_F(PrepareCarClothParticlesTest, SpraysWhileAFingerIsDownAndStopsTheFrameItLifts)
{
    PrepareCarClothParticles* particles = ActivateCloth();
    ASSERT_NE(particles, nullptr);
    Engine::ParticleSystem* spray = Spray(*particles);
    ASSERT_NE(spray, nullptr);
    Step(2);
    EXPECT_FALSE(spray->isEmitting());

    Press(0.5f, 0.5f);
    Step();
    EXPECT_TRUE(spray->isEmitting());
    Lift();
    // One frame is all the spray gets to stop. Only emission is checked, so particles already in
    // the air may live on.
    Step();
    EXPECT_FALSE(spray->isEmitting());
}

TEST_F(PrepareCarClothParticlesTest, FollowsTheClothSprayingAgainstItsForward)
{
    PrepareCarClothParticles* particles = ActivateCloth();
    ASSERT_NE(particles, nullptr);
    auto* cloth = particles->GetComponent<GenericPaintMasksDetailingTool>();
    ASSERT_NE(cloth->ToolTransform(), nullptr);
    // Gives the spray time to take up the model's place before the two are compared.
    Step(2);
    const Engine::Transform* model = cloth->ToolTransform();
    const Engine::Transform* spray = Spray(*particles)->transform();
    EXPECT_NEAR((spray->position() - model->position()).magnitude(), 0.0f, 1e-4f);
    // Both directions have length 1, so a dot product of 1 means they are the same: the spray's up
    // points exactly against the model's forward.
    EXPECT_NEAR(Engine::Vector3::Dot(spray->up(), -model->forward()), 1.0f, 1e-4f);
}

TEST_F(PrepareCarClothParticlesTest, TheRateFollowsTheSpraysRarity)
{
    PrepareCarClothParticles* particles = ActivateCloth();
    ASSERT_NE(particles, nullptr);
    // The rows run in order, so the last rate set is 50, which the check after the exception
    // relies on.
    const std::pair<Cars::ERarity, float> rates[] = {
        {Cars::ERarity::Common, 20.0f}, {Cars::ERarity::Rare, 30.0f}, {Cars::ERarity::Legendary, 50.0f}};
    for (const auto& [rarity, rate] : rates) {
        particles->SetSpray(rarity);
        EXPECT_FLOAT_EQ(Spray(*particles)->emission.rateOverTime, rate);
    }
    // 7 is none of the rarities in the table. The call must throw before it touches the emission,
    // so the rate stays at Legendary's 50.
    EXPECT_THROW(particles->SetSpray(static_cast<Cars::ERarity>(7)), Engine::ArgumentOutOfRangeException);
    EXPECT_FLOAT_EQ(Spray(*particles)->emission.rateOverTime, 50.0f);
}

} // namespace
} // namespace ToolTesting
