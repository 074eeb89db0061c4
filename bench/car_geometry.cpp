// Generating a car model's geometry from its shape: every mesh, UV layout and anchor.
#include "content/cars/geometry/CarGeometryGenerator.h"
#include "content/cars/geometry/CarShapes.h"

#include <benchmark/benchmark.h>

namespace {

void BM_GenerateCarModel(benchmark::State& state)
{
    const Content::Cars::CarShape& shape = Content::Cars::CarShapes::All()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(shape.Id);
    int triangles = 0;
    for (auto _ : state) {
        const Content::Cars::CarModelGeometry model = Content::Cars::CarGeometryGenerator::Generate(shape);
        triangles = model.TriangleCount();
        benchmark::DoNotOptimize(triangles);
    }
    state.counters["triangles"] = triangles;
}
BENCHMARK(BM_GenerateCarModel)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
