/*
 * Numbers three brush sizes and names them through a switch, so the names don't depend on the
 * numbers; an unlisted value such as 3 returns "3".
 */
#pragma once
// The scratch paint's brush sizes.
#include <string>

namespace Detailing::Tools {

enum class EScratchesPaintBrushSize {
    Small = 0,
    Medium = 1,
    Large = 2,
};

inline std::string ToString(EScratchesPaintBrushSize size)
{
    switch (size) {
    case EScratchesPaintBrushSize::Small: return "Small";
    case EScratchesPaintBrushSize::Medium: return "Medium";
    case EScratchesPaintBrushSize::Large: return "Large";
    }
    return std::to_string(static_cast<int>(size));
}

} // namespace Detailing::Tools
