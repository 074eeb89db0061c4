#pragma once
// One car instance: which catalogue car it is, its paint, its leaves and its mounted parts.
#include "engine/core/Color.h"
#include "engine/serialize/JsonMath.h"
#include "engine/serialize/JsonFields.h"

#include <string>
#include <vector>

namespace Persistent {

struct SavedCarInfo {
    std::string Guid;
    std::string Id;
    bool RandomizePaintColor = false;
    Engine::Color PaintColor;
    int PaintColorStarsBonus = 0;
    bool ShowLeafs = false;
    std::vector<std::string> AppliedParts;

    // A fresh instance identity; everything else empty.
    SavedCarInfo();

    // The copy keeps the source's Guid and gets a list of its own.
    SavedCarInfo DeepCopy() const { return *this; }
};
DETAILER_SERIALIZE(SavedCarInfo, Guid, Id, RandomizePaintColor, PaintColor, PaintColorStarsBonus, ShowLeafs,
                   AppliedParts)

} // namespace Persistent
