/*
 * Builds a font from one required and one optional face file.
 */
#include "engine/ui/Font.h"

namespace Engine {

std::shared_ptr<Font> Font::Load(const std::string& regularPath, const std::string& boldPath)
{
    std::unique_ptr<FontFace> regular = FontFace::Load(regularPath);
    if (regular == nullptr)
        return nullptr;
    // A bold face that fails to load stays null, and face() then returns the regular one.
    std::unique_ptr<FontFace> bold = boldPath.empty() ? nullptr : FontFace::Load(boldPath);
    return std::shared_ptr<Font>(new Font(std::move(regular), std::move(bold)));
}

} // namespace Engine
