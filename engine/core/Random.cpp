/*
 * Keeps one process-wide xorshift state and turns each 32-bit word it produces into integers,
 * floats, points or rotations. The public draws all go through NextUInt, so one call costs one
 * step. The vector and rotation draws hand their word to a ComponentMixer on the stack, which
 * derives the further numbers without touching the shared state. Seeding, saving and restoring
 * replace that state as a whole.
 */
#include "engine/core/Random.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

#include <random>

namespace Engine {

namespace {

constexpr std::uint32_t SeedMultiplier = 1812433253u;

Random::State Expand(std::uint32_t seed)
{
    Random::State s;
    s.s0 = seed;
    s.s1 = s.s0 * SeedMultiplier + 1u;
    s.s2 = s.s1 * SeedMultiplier + 1u;
    s.s3 = s.s2 * SeedMultiplier + 1u;
    return s;
}

// The process starts unpredictable; tests and seeded sections call InitState.
Random::State& Global()
{
    // The lambda runs on the first use only, so a later InitState or SetState overwrites this seed
    // and it never returns.
    static Random::State state = [] {
        std::random_device device;
        return Expand(device());
    }();
    return state;
}

// Spreads one generator word over several components (a splitmix-style counter hash),
// so multi-component draws still cost exactly one step of the generator.
class ComponentMixer {
public:
    explicit ComponentMixer(std::uint32_t seed) : _counter(seed) {}

    std::uint32_t Next()
    {
        // The increment is odd, so the counter passes through every 32-bit value before it
        // repeats.
        _counter += 0x9E3779B9u;
        std::uint32_t z = _counter;
        z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
        z = (z ^ (z >> 13)) * 0xC2B2AE35u;
        return z ^ (z >> 16);
    }
    // [0, 1], both ends reachable.
    float Unit() { return static_cast<float>(Next() >> 8) / 16777215.0f; }

private:
    std::uint32_t _counter;
};

// 23 random bits over 2^23 - 1 steps: 0 and 1 both reachable.
float ToUnit(std::uint32_t word) { return static_cast<float>(word & 0x7FFFFFu) / 8388607.0f; }

Vector3 OnSphere(ComponentMixer& mixer)
{
    // Equal slices of height on a sphere have equal area, so a uniform z with a uniform angle
    // covers the surface evenly.
    const float z = 2.0f * mixer.Unit() - 1.0f;
    const float angle = 2.0f * Mathf::PI * mixer.Unit();
    const float ring = Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {ring * Mathf::Cos(angle), ring * Mathf::Sin(angle), z};
}

} // namespace

void Random::InitState(int seed) { Global() = Expand(static_cast<std::uint32_t>(seed)); }

Random::State Random::GetState() { return Global(); }

void Random::SetState(const State& state)
{
    // xorshift never leaves the all-zero state: every later draw would be 0.
    if (state == State{}) {
        // Seed 0 is usable because Expand turns it into s0 = 0, s1 = 1, which is not the all-zero
        // state.
        Log::Error("Random state of all zeros would only ever draw 0; seeding with 0 instead");
        InitState(0);
        return;
    }
    Global() = state;
}

std::uint32_t Random::NextUInt()
{
    State& s = Global();
    // The oldest word is mixed out first, because the shifts below overwrite it; the new s3 is
    // both stored and returned.
    std::uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ (t ^ (t >> 8));
    return s.s3;
}

int Random::Range(int minInclusive, int maxExclusive)
{
    // Drawn before the range check, so an empty range still uses up its step.
    const std::uint32_t word = NextUInt();
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // For Range(-3, 4) the span is 7; a word of 10 gives offset 3 and the result 0.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    const std::int64_t offset = static_cast<std::int64_t>(word % span);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + offset);
}

float Random::Range(float minInclusive, float maxInclusive)
{
    const float t = ToUnit(NextUInt());
    // Weighted sum rather than min + (max - min) * t: t = 0 and t = 1 land exactly on the ends.
    const float v = minInclusive * (1.0f - t) + maxInclusive * t;
    // Sorted first because the arguments may be swapped; the clamp then removes any rounding past
    // an end.
    const float lo = Mathf::Min(minInclusive, maxInclusive);
    const float hi = Mathf::Max(minInclusive, maxInclusive);
    return Mathf::Clamp(v, lo, hi);
}

float Random::value() { return ToUnit(NextUInt()); }

Vector3 Random::onUnitSphere()
{
    ComponentMixer mixer(NextUInt());
    return OnSphere(mixer);
}

Vector3 Random::insideUnitSphere()
{
    ComponentMixer mixer(NextUInt());
    const Vector3 direction = OnSphere(mixer);
    // Volume grows with the cube of the radius, so the cube root evens it out: 0.125 gives radius
    // 0.5, which holds an eighth of the volume.
    return direction * std::cbrt(mixer.Unit());
}

Vector2 Random::insideUnitCircle()
{
    ComponentMixer mixer(NextUInt());
    const float angle = 2.0f * Mathf::PI * mixer.Unit();
    // Area grows with the square of the radius: 0.25 gives radius 0.5, a quarter of the disc.
    const float radius = Mathf::Sqrt(mixer.Unit());
    return {radius * Mathf::Cos(angle), radius * Mathf::Sin(angle)};
}

Quaternion Random::rotation()
{
    // Uniform over rotations from three uniform numbers.
    ComponentMixer mixer(NextUInt());
    const float u1 = mixer.Unit();
    const float a = 2.0f * Mathf::PI * mixer.Unit();
    const float b = 2.0f * Mathf::PI * mixer.Unit();
    // The squares of r1 and r2 add up to 1, so Normalize only has rounding error to remove.
    const float r1 = Mathf::Sqrt(1.0f - u1);
    const float r2 = Mathf::Sqrt(u1);
    return Quaternion::Normalize({r1 * Mathf::Sin(a), r1 * Mathf::Cos(a), r2 * Mathf::Sin(b), r2 * Mathf::Cos(b)});
}

// The initialiser list copies the state before the body reseeds it; the other way round the
// caller's sequence would be lost.
Random::ScopedState::ScopedState(int seed) : _saved(GetState()) { InitState(seed); }

Random::ScopedState::~ScopedState() { SetState(_saved); }

} // namespace Engine
