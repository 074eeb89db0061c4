// One detailing frame headless: a car loaded for its washing, a sphere painter hitting its body
// along a stroke every frame, the texture calculator counting the body's dirt masks and the
// on-screen calculator measuring the view (the budget is 1.6 ms on one core); and the memory a
// car's masks take at each quality.
#include "car/Car.h"
#include "car/CarLoaderHandle.h"
#include "car/coverage/CarPaintableMaskRatioCalculator.h"
#include "car/coverage/MasksRatioOnScreenCalculator.h"
#include "car/elements/CarExteriorBody.h"
#include "car/elements/CarFoam.h"
#include "car/elements/CarWheel.h"
#include "car/elements/CarWheelRim.h"
#include "car/masks/MaskInfo.h"
#include "content/cars/CarViewer.h"
#include "core/AppConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/SpherePainter.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RendererBase.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Draws nothing, as a headless run without a GPU: the on-screen target is drawn on the CPU
// (the calculator treats a "null" backend so), and read-backs of CPU pixels land next frame.
class CpuReadbackRenderer final : public Engine::RendererBase {
public:
    CpuReadbackRenderer() : RendererBase(1080, 1920) {}
    std::string_view backendName() const override { return "null"; }
    void Render(const Engine::RenderView&, std::span<const Engine::DrawCall>) override {}
    void Execute(const Engine::CommandBuffer&) override {}
    void EndFrame() override {}
    bool SupportsAsyncReadback() const override { return true; }

protected:
    bool ReadTargetPixels(const Engine::RenderTexture* target, int x, int y, int width, int height,
                          std::vector<Engine::Color32>& out) override
    {
        if (target == nullptr || !target->HasCpuPixels())
            return false;
        out.clear();
        for (int row = y; row < y + height; ++row)
            for (int column = x; column < x + width; ++column)
                out.push_back(target->cpuPixels()[static_cast<std::size_t>(row * target->width() + column)]);
        return true;
    }
};

// Points on the outside of the car's side, front to back: where a washer's stroke runs.
std::vector<Engine::Vector3> SideStroke(const Cars::Car& car)
{
    std::vector<Engine::Vector3> points;
    for (const auto* body : car.GetComponentsInChildren<Cars::CarElements::CarExteriorBody>()) {
        if (body->name() != "Body")
            continue;
        const auto* filter = body->GetComponent<Engine::MeshFilter>();
        const auto& vertices = filter->sharedMesh()->vertices();
        float maxX = 0.0f;
        for (const auto& v : vertices)
            maxX = std::max(maxX, v.x);
        for (const auto& v : vertices)
            if (v.x > maxX * 0.92f)
                points.push_back(body->transform()->TransformPoint(v));
    }
    std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.z < b.z; });
    return points;
}

// city_sedan as its washing finds it: dirty all over, droplet look on, rims muddy.
Cars::Car* LoadDirtyCar(Engine::World& world, Content::CarViewer& viewer, benchmark::State& state)
{
    const auto handle = viewer.Show("city_sedan", Content::CarViewer::JobFor("city_sedan", Content::ECarViewState::Dirty));
    world.RunUntil([&] { return handle->Completed; }, 900);
    if (!handle->Car)
        state.SkipWithError("the car did not load");
    return handle->Car.get();
}

void BM_DetailingFrame(benchmark::State& state)
{
    Engine::Log::SetEchoToStderr(false);
    Engine::World world;
    world.CreateScene("Bench").Start();
    world.AddSystem(std::make_unique<Engine::RenderSystem>(world, std::make_unique<CpuReadbackRenderer>()));
    Content::CarViewer viewer(world);
    Cars::Car* loaded = LoadDirtyCar(world, viewer, state);
    if (!loaded)
        return;
    viewer.Frame(Content::ECarView::Side);
    Cars::Car& car = *loaded;
    car.SetCarExteriorDirtCalculations(true);

    auto* painter = Engine::GameObject::Create("Washer")->AddComponent<Engine::SpherePainter>();
    painter->SetGroup(Core::AppConstants::PaintableGroupCarBodyMask);
    painter->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    painter->SetRadius(0.12f);
    const std::vector<Engine::Vector3> stroke = SideStroke(car);
    if (stroke.empty()) {
        state.SkipWithError("no body side to wash");
        return;
    }
    std::size_t at = 0;
    int measured = 0;
    for (auto _ : state) {
        painter->HandleHitPoint(false, 1, 1.0f, 1, stroke[at], Engine::Quaternion::identity());
        at = (at + 7) % stroke.size();
        world.Step();
    }
    const Cars::CarElements::CarExteriorRatioInfo dirt = static_cast<Cars::CarElements::ICarExteriorDirt*>(
        car.GetComponentsInChildren<Cars::CarElements::CarExteriorBody>().front())->GetDirtRatio();
    measured = dirt.ActiveContributors;
    state.counters["body_masks_measured"] = measured;
    state.counters["stroke_points"] = static_cast<double>(stroke.size());
}
BENCHMARK(BM_DetailingFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// The texture bytes a car's masks take: counted on the loaded car (at the medium quality),
// each body mask, paint texture and scratch layer sized by the quality's table.
void BM_CarMasksMemory(benchmark::State& state)
{
    Engine::Log::SetEchoToStderr(false);
    struct Sizes {
        int Mask, Paint, Scratches;
    };
    const Sizes qualities[] = {{64, 128, 512}, {128, 256, 512}, {128, 256, 512}};
    const Sizes sizes = qualities[state.range(0)];
    double totalKb = 0, bodyMasks = 0, paintTextures = 0, fixedKb = 0;
    for (auto _ : state) {
        Engine::World world;
        world.CreateScene("Bench").Start();
        Content::CarViewer viewer(world);
        Cars::Car* car = LoadDirtyCar(world, viewer, state);
        if (!car)
            return;
        std::size_t masks = 0, paints = 0, scratches = 0, fixed = 0;
        for (const auto* body : car->GetComponentsInChildren<Cars::CarElements::CarExteriorBody>()) {
            masks += body->dirtMasks().size();
            paints += body->paintTextures().size();
            scratches += body->scratchesTextures().size();
            // Entries that never get dirty still carry a cleared mask.
            masks += body->elements().size() - body->dirtMasks().size();
        }
        for (const auto* foam : car->GetComponentsInChildren<Cars::CarElements::CarFoam>())
            fixed += static_cast<std::size_t>(foam->foamMask()->Texture->Width * foam->foamMask()->Texture->Height);
        for (const auto* wheel : car->Wheels)
            if (wheel->CarWheelRim() && wheel->CarWheelRim()->mudMask())
                fixed += static_cast<std::size_t>(wheel->CarWheelRim()->mudMask()->Width * wheel->CarWheelRim()->mudMask()->Height);
        const auto texels = masks * static_cast<std::size_t>(sizes.Mask * sizes.Mask) +
                            paints * static_cast<std::size_t>(sizes.Paint * sizes.Paint) +
                            scratches * static_cast<std::size_t>(sizes.Scratches * sizes.Scratches) + fixed;
        totalKb = static_cast<double>(texels * 4) / 1024.0;
        fixedKb = static_cast<double>(fixed * 4) / 1024.0;
        bodyMasks = static_cast<double>(masks);
        paintTextures = static_cast<double>(paints);
    }
    static const char* const names[] = {"low", "medium", "high"};
    state.SetLabel(names[state.range(0)]);
    state.counters["masks_KB"] = totalKb;
    state.counters["foam_and_rims_KB"] = fixedKb;
    state.counters["body_masks"] = bodyMasks;
    state.counters["paint_textures"] = paintTextures;
}
BENCHMARK(BM_CarMasksMemory)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
