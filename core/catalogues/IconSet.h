#pragma once
// One sprite per value of an enumeration, as an icon asset holds them. The sprites are drawn
// by the asset's art source the first time each is asked for; a value without a sprite, or
// outside the enumeration, answers null.
#include "engine/ui/Sprite.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>

namespace Core::Catalogues {

template <typename E, std::size_t Count>
class IconSet {
public:
    using Source = std::function<std::shared_ptr<Engine::Sprite>(E)>;

    IconSet() = default;
    explicit IconSet(Source source) : _source(std::move(source)) {}

    std::shared_ptr<Engine::Sprite> Get(E icon) const
    {
        if (!Contains(icon))
            return nullptr;
        auto& slot = _sprites[static_cast<std::size_t>(icon)];
        if (!slot.drawn) {
            slot.drawn = true;
            if (_source)
                slot.sprite = _source(icon);
        }
        return slot.sprite;
    }

    static constexpr bool Contains(E icon)
    {
        return static_cast<int>(icon) >= 0 && static_cast<std::size_t>(icon) < Count;
    }

private:
    struct Slot {
        bool drawn = false;
        std::shared_ptr<Engine::Sprite> sprite;
    };
    Source _source;
    mutable std::array<Slot, Count> _sprites{};
};

} // namespace Core::Catalogues
