// A 5 cm sphere hit on masks of a car-sized body through the texel tile grid (the best vector
// path, and SSE2 and plain C++ beside it), next to a brute-force pass that tests every mapped
// texel. Counters: texels touched and ns per touched texel.
#include "CarSizedMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/SpherePainter.h"
#include "engine/paint/SimdPath.h"
#include "engine/paint/TexelBrush.h"
#include "engine/paint/TexelSurfaceMap.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <span>
#include <vector>

namespace {

using Engine::Color32;
using Engine::Vector3;

// Times painting on a car-sized mesh: sphere hits by tile grid, by single texel visits and by
// brute force, then a whole-mesh fill, the painter component and the building of the map. The
// benchmarks that use the map directly share one Fixture per texture size, which owns the mesh,
// its map, the pixels and two lists of hit centres. Those pixels are not reset between benchmarks,
// so later ones blend over earlier paint. The painter and map-building benchmarks make a mesh of
// their own.
struct Fixture {
    CarSizedMesh mesh;
    std::unique_ptr<Engine::TexelSurfaceMap> map;
    std::vector<Color32> pixels;
    std::vector<Vector3> scattered;
    std::vector<Vector3> stroke;

    explicit Fixture(int size)
    {
        // mesh is declared before map, so it is ready here and is destroyed after the map, which
        // matters if the map keeps views of these arrays.
        Engine::TexelMapInput input{mesh.positions, mesh.uvs, mesh.indices, size, size};
        map = std::make_unique<Engine::TexelSurfaceMap>(input);
        // One pixel per texel, as the map's texel numbers index this array directly: size 512
        // gives 262,144 pixels.
        pixels.assign(static_cast<size_t>(size) * size, Color32(0, 0, 0, 255));
        // Hits spread over the whole surface (every 97th vertex: cold caches), and a stroke:
        // consecutive vertices of one face row, 2-3 cm apart, as a tool moves every frame.
        for (size_t i = 0; i < mesh.positions.size(); i += 97)
            scattered.push_back(mesh.positions[i]);
        // Takes the first 1,764 vertices by index with no bounds check, so CarSizedMesh must have
        // at least that many.
        for (size_t i = 0; i < 42 * 42; ++i)
            stroke.push_back(mesh.positions[i]);
    }
};

Fixture& FixtureFor(int size)
{
    // The first call builds all three, whichever size it asks for. Callers fetch their fixture
    // before their loop, so this stays out of the timings.
    static Fixture f64(64), f128(128), f512(512);
    // Any size but 64 and 128 gets the 512 fixture, so a new Arg needs a fixture of its own here,
    // or it measures the wrong size.
    return size == 64 ? f64 : (size == 128 ? f128 : f512);
}

const Engine::TexelBrush kBrush(Engine::BlendMode::AlphaBlend, Engine::Color(1, 0, 0, 1), 0.8f, Engine::Vector4(1, 1, 1, 1));
constexpr float kRadius = 0.05f;

// Through the tile grid, rows blended four-wide, as the painter paints.
void SphereHit(benchmark::State& state, bool alongStroke, Engine::SimdPath path)
{
    // Tested before any painting, since instructions the processor lacks would stop the program.
    // SkipWithError only marks the run, hence the return after it.
    if (!Engine::SimdPathSupported(path)) {
        state.SkipWithError("this processor lacks the vector path");
        return;
    }
    Fixture& f = FixtureFor(static_cast<int>(state.range(0)));
    const std::vector<Vector3>& points = alongStroke ? f.stroke : f.scattered;
    const std::span<Color32> pixels(f.pixels);
    const int width = f.map->width();
    size_t next = 0;
    int64_t touched = 0;
    const Engine::TexelBrush brush = kBrush; // a local, as the painter holds it
    for (auto _ : state) {
        // The index wraps round: with the 1,764 stroke points, pass 1,765 hits the first point
        // again.
        const Vector3 c = points[next++ % points.size()];
        // The grid passes tile hits in groups, and ApplyTiles returns the amount added to touched.
        // The path goes to both the search and the blend, so a run pinned to one path uses it for
        // both.
        f.map->tiles().ForEachHitInSphere(
            c, kRadius, [&](std::span<const Engine::TexelTileHit> hits) { touched += brush.ApplyTiles(pixels, width, hits, {}, path); },
            path);
    }
    benchmark::DoNotOptimize(f.pixels.data());
    state.counters["texels_touched"] = static_cast<double>(touched) / static_cast<double>(state.iterations());
    // The rate is texels per second, and kInvert turns it into seconds per texel: 1,000,000 texels
    // in 2 ms give 2e-9, shown as 2n.
    state.counters["ns_per_texel"] = benchmark::Counter(static_cast<double>(touched), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["mapped"] = f.map->mappedCount();
}

void BM_SphereHitScattered(benchmark::State& state) { SphereHit(state, false, Engine::BestSimdPath()); }
void BM_SphereHitStroke(benchmark::State& state) { SphereHit(state, true, Engine::BestSimdPath()); }
// This and the scalar run repeat the stroke with the path pinned, so they differ from
// BM_SphereHitStroke only in the path used.
void BM_SphereHitStrokeSse2(benchmark::State& state) { SphereHit(state, true, Engine::SimdPath::Sse2); }
void BM_SphereHitStrokeScalar(benchmark::State& state) { SphereHit(state, true, Engine::SimdPath::Scalar); }

// One visit a texel with its position (what decals and stretched paintables use).
void BM_SphereHitTexelVisits(benchmark::State& state)
{
    Fixture& f = FixtureFor(static_cast<int>(state.range(0)));
    Color32* pixels = f.pixels.data();
    size_t next = 0;
    const Engine::TexelBrush brush = kBrush;
    for (auto _ : state) {
        const Vector3 c = f.stroke[next++ % f.stroke.size()];
        // The position is supplied but not used, and each texel is blended by its own Apply call,
        // where ApplyTiles takes a group of hits.
        f.map->ForEachInSphere(c, kRadius, [&](uint32_t t, const Vector3&) { brush.Apply(pixels[t]); });
    }
    benchmark::DoNotOptimize(f.pixels.data());
}

void BM_SphereHitBruteForce(benchmark::State& state)
{
    Fixture& f = FixtureFor(static_cast<int>(state.range(0)));
    size_t next = 0;
    // Squared distances save a square root per texel: the limit is 0.0025, so a texel 0.04 away
    // gives 0.0016 and is painted. One exactly on the edge counts as inside.
    const float r2 = kRadius * kRadius;
    // Fetched once before the loop, so that only the distance tests and the blending are timed.
    const std::vector<Engine::TexelSurfaceMap::MappedTexel> mapped = f.map->MappedTexels();
    for (auto _ : state) {
        // The same centres as BM_SphereHitScattered, which is the run to compare this one with.
        const Vector3 c = f.scattered[next++ % f.scattered.size()];
        for (const auto& m : mapped)
            if ((m.position - c).sqrMagnitude() <= r2)
                kBrush.Apply(f.pixels[m.texel]);
    }
    benchmark::DoNotOptimize(f.pixels.data());
}

void BM_WholeMeshFill(benchmark::State& state)
{
    Fixture& f = FixtureFor(static_cast<int>(state.range(0)));
    // No sphere is given, so this shows the cost of visiting and blending without a search for
    // texels in reach.
    for (auto _ : state)
        f.map->ForEach([&](uint32_t t) { kBrush.Apply(f.pixels[t]); });
    benchmark::DoNotOptimize(f.pixels.data());
}

// The whole path a tool takes: the painter finds the paintables in reach, their textures of its
// group, and paints through the texel map.
void BM_SpherePainterHit(benchmark::State& state)
{
    Engine::World world;
    world.CreateScene("bench").Start();
    const int size = static_cast<int>(state.range(0));
    CarSizedMesh body;
    auto mesh = std::make_shared<Engine::Mesh>("body");
    mesh->SetVertices(body.positions);
    mesh->SetUVs(0, body.uvs);
    mesh->SetTriangles(body.indices);
    Engine::GameObject* car = Engine::GameObject::Create("car");
    car->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
    car->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<Engine::Material>("Unlit"));
    auto* paintable = car->AddComponent<Engine::PaintableMesh>();
    auto* mask = car->AddComponent<Engine::PaintableTexture>();
    mask->Slot = {0, "Mask"};
    // Must match the painter's SetGroup below, or the painter would pass this mask over.
    mask->Group = 5;
    mask->Width = mask->Height = size;
    paintable->Register(mask);
    paintable->Activate();
    auto* painter = Engine::GameObject::Create("tool")->AddComponent<Engine::SpherePainter>();
    painter->SetGroup(5);
    painter->SetRadius(kRadius);
    painter->SetColor(Engine::Color(1, 0, 0, 1));
    // Done once outside the loop, so the first timed hit does not carry the cost of the map.
    painter->HandleHitPoint(false, 1, 0.8f, 123, body.positions[0], Engine::Quaternion::identity()); // builds the map
    size_t next = 0;
    int64_t touched = 0;
    // These are the same vertices as the Fixture's stroke, so the result can be set against
    // BM_SphereHitStroke to see what the painter adds.
    for (auto _ : state)
        touched += painter->HandleHitPoint(false, 1, 0.8f, 123, body.positions[next++ % (42 * 42)], Engine::Quaternion::identity());
    state.counters["texels_touched"] = static_cast<double>(touched) / static_cast<double>(state.iterations());
    state.counters["ns_per_texel"] = benchmark::Counter(static_cast<double>(touched), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BuildTexelMap(benchmark::State& state)
{
    CarSizedMesh mesh;
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // The map is also destroyed inside the loop, so each time covers building and freeing it;
        // the mesh is made only once.
        Engine::TexelSurfaceMap map(Engine::TexelMapInput{mesh.positions, mesh.uvs, mesh.indices, size, size});
        benchmark::DoNotOptimize(map.mappedCount());
    }
}

} // namespace

// The sizes used with FixtureFor have to be ones it tells apart: 64, 128 or 512.
BENCHMARK(BM_SphereHitScattered)->Arg(64)->Arg(128)->Arg(512);
BENCHMARK(BM_SphereHitStroke)->Arg(64)->Arg(128)->Arg(512);
BENCHMARK(BM_SphereHitStrokeSse2)->Arg(512);
BENCHMARK(BM_SphereHitStrokeScalar)->Arg(512);
BENCHMARK(BM_SphereHitTexelVisits)->Arg(512);
BENCHMARK(BM_SphereHitBruteForce)->Arg(64)->Arg(128)->Arg(512);
BENCHMARK(BM_SpherePainterHit)->Arg(128)->Arg(512);
BENCHMARK(BM_WholeMeshFill)->Arg(64)->Arg(512);
BENCHMARK(BM_BuildTexelMap)->Arg(64)->Arg(512)->Unit(benchmark::kMillisecond);
