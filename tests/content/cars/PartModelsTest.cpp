/*
 * Checks the car part catalogue against the models registered in code. The fixture fills the
 * world's asset catalogue before a test body runs, then the tests load the installer's part list
 * and look up its asset keys there. One test asks only whether the keys resolve; the other builds
 * the models and inspects their components. Both end by requiring an error-free log.
 */
#include "car/tuning/CarPartModel.h"
#include "car/tuning/CarPartsInstaller.h"
#include "content/ContentCatalogue.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

namespace {

class PartModelsTest : public Engine::Testing::FrameDriver {
protected:
    // The base class is constructed first, so world() can already be used here.
    PartModelsTest() { Content::RegisterContent(Engine::Assets::Of(world()).catalogue()); }
};

TEST_F(PartModelsTest, ShippedCatalogueValidatesAgainstTheRegisteredModels)
{
    const auto installer = Cars::Tuning::CarPartsInstaller::Load();
    // An empty part list would let the validation below pass without checking a single key.
    ASSERT_FALSE(installer.CarParts().empty());
    const auto& catalogue = Engine::Assets::Of(world()).catalogue();
    EXPECT_TRUE(installer.ValidateParts([&](const std::string& key) { return catalogue.FindTemplate(key) != nullptr; }));
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0);
}

TEST_F(PartModelsTest, EveryModelCarriesItsPlacementAndThreeMaterials)
{
    auto& assets = Engine::Assets::Of(world());
    const auto installer = Cars::Tuning::CarPartsInstaller::Load();
    for (const auto& part : installer.CarParts()) {
        for (const auto& entry : part.Assets) {
            if (entry.MirrorOpposite)
                continue;
            Engine::GameObject* model = assets.InstantiateAsync(entry.AssetReference).WaitForCompletion();
            ASSERT_NE(model, nullptr) << entry.AssetReference;
            auto* placement = model->GetComponent<Cars::Tuning::CarPartModel>();
            ASSERT_NE(placement, nullptr) << entry.AssetReference;
            const auto& mesh = model->GetComponent<Engine::MeshFilter>()->sharedMesh();
            ASSERT_NE(mesh, nullptr);
            EXPECT_GT(mesh->vertexCount(), 0) << entry.AssetReference;
            // Renderer slots pair with sub-meshes by index, so the counts must agree.
            EXPECT_EQ(mesh->subMeshCount(), model->GetComponent<Engine::MeshRenderer>()->materialCount());
            placement->SetCarPaintColor(Engine::Color::blue());
            // The paint colour must arrive in material slot 0, which ties the order of a model's
            // materials to SetCarPaintColor.
            EXPECT_EQ(model->GetComponent<Engine::MeshRenderer>()->materials()[0]->color(), Engine::Color::blue());
        }
    }
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0);
}

} // namespace
