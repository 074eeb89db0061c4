#pragma once
// The game's one global random generator: xorshift128 (Marsaglia) over four 32-bit words.
//
// Draw rule: every public call advances the generator by exactly one xorshift step, whatever
// it returns (Range(5, 5) still counts as a draw), so the order and number of calls alone fix
// every later value. Calls that need several numbers (the vector and rotation draws) take one
// step and spread that word over their components with a small local mixer.
//
// Seeded sections save the state, seed, draw and restore: use Random::ScopedState.
// Nothing but game draws may use this generator (ids, particles and stand-ins have their own).
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <cstdint>

namespace Engine {

class Random {
public:
    struct State {
        std::uint32_t s0 = 0;
        std::uint32_t s1 = 0;
        std::uint32_t s2 = 0;
        std::uint32_t s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    // ---- state
    // s0 = seed, then each word is the previous * 1812433253 + 1.
    static void InitState(int seed);
    static State GetState();
    static void SetState(const State& state);

    // ---- draws (each advances the generator once)
    // Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    // Computed in 64 bits, so Range(INT_MIN, INT_MAX) is fine.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive], both ends reachable; the arguments may be swapped.
    static float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1], both ends reachable.
    static float value();
    // A point inside (or on) the sphere of radius 1, uniform by volume.
    static Vector3 insideUnitSphere();
    // A point on the sphere of radius 1, uniform by area.
    static Vector3 onUnitSphere();
    // A point inside (or on) the circle of radius 1, uniform by area.
    static Vector2 insideUnitCircle();
    // A uniformly distributed rotation.
    static Quaternion rotation();
    // The raw 32-bit step, for callers that build their own distribution.
    static std::uint32_t NextUInt();

    // Saves the state, seeds the generator, and puts the saved state back when it goes.
    class ScopedState {
    public:
        explicit ScopedState(int seed);
        ~ScopedState();
        ScopedState(const ScopedState&) = delete;
        ScopedState& operator=(const ScopedState&) = delete;

    private:
        State _saved;
    };
};

} // namespace Engine
