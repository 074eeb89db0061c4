// A ray and a sphere cast against a 20k-triangle mesh (the BVH a mesh collider builds).
#include "CarSizedMesh.h"
#include "engine/physics/TriangleBvh.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using Engine::Vector3;

// Times ray casts, sphere casts and the building of the BVH they search, on a car-sized mesh.
// Casts holds the mesh, its tree and the rays, where origins[k] belongs with directions[k];
// Fixture builds it on first use and both cast benchmarks share it. mesh must stay declared above
// bvh, because members are initialised in that order and the tree is built from the mesh.
struct Casts {
    CarSizedMesh mesh;
    Engine::TriangleBvh bvh{mesh.positions, mesh.indices};
    std::vector<Vector3> origins, directions;

    Casts()
    {
        // Rays from 5 m out towards points on the body, like a camera's touch rays.
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3 * 53) {
            // The centre of every 53rd triangle. The step of 159 indices keeps i on a triangle's
            // first corner, and 20,000 triangles give 378 rays.
            const Vector3 target = (mesh.positions[mesh.indices[i]] + mesh.positions[mesh.indices[i + 1]] +
                                    mesh.positions[mesh.indices[i + 2]]) / 3.0f;
            // Moves outwards along the line from the mesh's own origin: target (0, 0, 2) gives
            // origin (0, 0, 7) and direction (0, 0, -1).
            const Vector3 origin = target + target.normalized() * 5.0f;
            origins.push_back(origin);
            directions.push_back((target - origin).normalized());
        }
    }
};

Casts& Fixture()
{
    static Casts casts;
    return casts;
}

void BM_RaycastMesh(benchmark::State& state)
{
    Casts& c = Fixture();
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const size_t k = i++ % c.origins.size();
        auto hit = c.bvh.Raycast(c.origins[k], c.directions[k], 9999.0f);
        hits += hit ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["triangles"] = c.bvh.triangleCount();
    // Each ray aims at the centre of a triangle, so a share well below 1 shows that casts are
    // missing the mesh.
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

void BM_SphereCastMesh(benchmark::State& state)
{
    Casts& c = Fixture();
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const size_t k = i++ % c.origins.size();
        // Uses the same rays as BM_RaycastMesh, so the difference in time comes from the 0.1
        // radius.
        auto hit = c.bvh.SphereCast(c.origins[k], c.directions[k], 0.1f, 9999.0f);
        hits += hit ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["triangles"] = c.bvh.triangleCount();
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

void BM_BuildBvh(benchmark::State& state)
{
    CarSizedMesh mesh;
    for (auto _ : state) {
        // Freeing the tree at the end of each pass is timed along with building it.
        Engine::TriangleBvh bvh(mesh.positions, mesh.indices);
        benchmark::DoNotOptimize(bvh.triangleCount());
    }
}

} // namespace

BENCHMARK(BM_RaycastMesh);
BENCHMARK(BM_SphereCastMesh);
BENCHMARK(BM_BuildBvh)->Unit(benchmark::kMillisecond);
