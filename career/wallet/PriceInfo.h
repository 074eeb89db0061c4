#pragma once
// Every price in the game: a currency and an amount (the amount means nothing for a video).
#include "career/wallet/ECurrencyType.h"
#include "engine/serialize/JsonFields.h"

namespace Career {

struct PriceInfo {
    ECurrencyType CurrencyType = ECurrencyType::Gold;
    int Value = 0;

    bool operator==(const PriceInfo&) const = default;
};
DETAILER_SERIALIZE(PriceInfo, CurrencyType, Value)

// Same currency, amount scaled in single precision and truncated toward zero.
inline PriceInfo operator*(const PriceInfo& price, float factor)
{
    return {price.CurrencyType, static_cast<int>(static_cast<float>(price.Value) * factor)};
}

} // namespace Career
