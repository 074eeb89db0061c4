/*
 * Draws one entry from AllParts; the pointer aims into that vector, so it must not outlive it.
 */
#include "career/inventory/ICarPartsCatalogue.h"

#include "engine/core/Random.h"

namespace Career {

const CarPartEntry* ICarPartsCatalogue::Random() const
{
    const auto& parts = AllParts();
    if (parts.empty()) return nullptr;
    return &parts[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(parts.size())))];
}

} // namespace Career
