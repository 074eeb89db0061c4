#pragma once
// A price in a label: free, gold, premium or a rewarded video, each through its own format key
// and followed by the currency's inline icon.
#include "career/wallet/PriceInfo.h"
#include "engine/core/Component.h"
#include "engine/ui/Label.h"

#include <string>

namespace UI {

class PriceInfoText : public Engine::Component {
public:
    static constexpr const char* GOLD_SPRITE = " <sprite=2>";
    static constexpr const char* PREMIUM_SPRITE = " <sprite=1>";
    static constexpr const char* VIDEO_SPRITE = " <sprite=7>";

    // The keys of the four display settings; every format takes one argument except free.
    struct Keys {
        std::string Free = "price_free";
        std::string Gold = "price_gold";
        std::string Video = "price_video";
        std::string Premium = "price_premium";
    };

    void SetLabel(Engine::Label* label) { _label = label; }
    void SetKeys(Keys keys) { _keys = std::move(keys); }

    // Throws NotImplementedException for a currency outside the three.
    void Initialize(const Career::PriceInfo& price);

private:
    Engine::Ref<Engine::Label> _label;
    Keys _keys;
};

} // namespace UI
