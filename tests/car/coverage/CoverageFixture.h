#pragma once
// A world with a small painted mesh: a unit quad whose UV island covers a chosen share of the
// texture's width, with its paintable, a sphere painter, and the texture calculator injected
// with a pixel counter of the test's choice.
#include "car/coverage/CarPaintableMaskRatioCalculator.h"
#include "car/coverage/DefaultTextureAsyncPixelsCalculator.h"
#include "car/masks/MaskInfo.h"
#include "car/masks/MasksCreationUtils.h"
#include "engine/core/Transform.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/SpherePainter.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RendererBase.h"
#include "engine/render/ShaderLibrary.h"
#include "tests/support/FrameDriver.h"

#include <memory>
#include <string>

namespace CoverageTesting {

// Hosts routines in tests.
class Runner : public Engine::Component {};

// A renderer that draws nothing but reads textures back asynchronously (CPU pixels, a frame
// later), failing the next FailNext requests.
class ReadbackRenderer final : public Engine::RendererBase {
public:
    ReadbackRenderer() : RendererBase(1080, 1920) {}
    int FailNext = 0;
    int Requests = 0;

    std::string_view backendName() const override { return "readback"; }
    void Render(const Engine::RenderView&, std::span<const Engine::DrawCall>) override {}
    void Execute(const Engine::CommandBuffer&) override {}
    void EndFrame() override {}
    bool SupportsAsyncReadback() const override { return true; }
    void RequestAsyncReadback(std::shared_ptr<const Engine::Texture> source, Engine::AsyncReadback::Callback onComplete) override
    {
        ++Requests;
        if (FailNext > 0) {
            --FailNext;
            RendererBase::RequestAsyncReadback(nullptr, std::move(onComplete)); // completes failed
            return;
        }
        RendererBase::RequestAsyncReadback(std::move(source), std::move(onComplete));
    }

protected:
    bool ReadTargetPixels(const Engine::RenderTexture*, int, int, int, int, std::vector<Engine::Color32>&) override
    {
        return false;
    }
};

// A quad (1 x 1 m, facing -Z) whose UV0 spans [0, uWidth] x [0, 1].
inline std::shared_ptr<Engine::Mesh> PartialQuad(float uWidth)
{
    auto mesh = std::make_shared<Engine::Mesh>("Quad");
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    mesh->SetUVs(0, {{0, 0}, {0, 1}, {uWidth, 1}, {uWidth, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateNormals();
    return mesh;
}

template <typename Counter = Cars::Coverage::DefaultTextureAsyncPixelsCalculator>
class CoverageFixture : public Engine::Testing::FrameDriver {
protected:
    CoverageFixture()
    {
        container.Bind<Cars::Coverage::ITextureAsyncPixelsCalculator>().template To<Counter>().AsSingle();
        container.Start();
        calculator = Create("Calculator")->AddComponent<Cars::Coverage::CarPaintableMaskRatioCalculator>();
        container.Inject(*calculator);
        runner = Create("Runner")->AddComponent<Runner>();
        painter = Create("Painter")->AddComponent<Engine::SpherePainter>();
    }

    // The quad's object: filter, renderer with one material, paintable (not yet activated).
    Engine::PaintableMesh* MakeElement(const std::string& name, float uWidth, Engine::Vector3 position = {})
    {
        auto* go = Create(name);
        go->transform()->SetPosition(position);
        go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(PartialQuad(uWidth));
        go->AddComponent<Engine::MeshRenderer>()->SetMaterials({std::make_shared<Engine::Material>(Engine::ShaderLibrary::Lit)});
        return go->AddComponent<Engine::PaintableMesh>();
    }

    // A mask created and activated on the element, not yet initialised.
    std::shared_ptr<Cars::Masks::MaskInfo> MakeMask(Engine::PaintableMesh& paintable, int size, int group = 5)
    {
        auto mask = std::make_shared<Cars::Masks::MaskInfo>();
        mask->Target = paintable.transform();
        mask->PaintGroup = group;
        runner->StartRoutine(Cars::Masks::MasksCreationUtils::Co_CreateMask(mask, paintable, size, size, "Mask", 0));
        paintable.Activate();
        return mask;
    }

    // Runs a routine on the runner until it ends; false if it took longer than maxFrames.
    bool RunToEnd(Engine::Routine routine, int maxFrames = 1000)
    {
        Engine::RoutineHandle handle = runner->StartRoutine(std::move(routine));
        return RunUntil([&] { return handle.IsDone(); }, maxFrames);
    }

    // A whole-mesh fill of one texture.
    void Fill(Cars::Masks::MaskInfo& mask, const Engine::Color& color)
    {
        painter->SetTargetTexture(mask.Texture.get());
        Cars::Masks::MasksCreationUtils::PaintWhole(*painter, color, mask.PaintGroup, *mask.Target);
        painter->SetTargetTexture(nullptr);
    }

    Engine::DiContainer container;
    Cars::Coverage::CarPaintableMaskRatioCalculator* calculator = nullptr;
    Runner* runner = nullptr;
    Engine::SpherePainter* painter = nullptr;
};

} // namespace CoverageTesting
