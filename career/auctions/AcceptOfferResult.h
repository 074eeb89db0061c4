#pragma once
// What accepting an auction offer ended with.
#include "career/wallet/PriceInfo.h"

namespace Career {

struct AcceptOfferResult {
    bool Success = false;
    int OfferIndex = 0;
    PriceInfo AcceptOfferPrice;
};

} // namespace Career
