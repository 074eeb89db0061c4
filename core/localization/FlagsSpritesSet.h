#pragma once
// The language flags the options screen shows, found by sprite name.
#include "engine/ui/Sprite.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Localization {

class FlagsSpritesSet {
public:
    void SetFlags(std::vector<std::shared_ptr<Engine::Sprite>> flags) { _flags = std::move(flags); }

    // The first sprite of that name (ordinal), or nullptr.
    std::shared_ptr<Engine::Sprite> Get(std::string_view spriteName) const;

private:
    std::vector<std::shared_ptr<Engine::Sprite>> _flags;
};

} // namespace Localization
