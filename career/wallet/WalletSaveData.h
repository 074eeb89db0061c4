#pragma once
// The currency balances in the save (the initial save gives the starting balance).
#include "engine/serialize/JsonFields.h"

namespace Career {

struct WalletSaveData {
    int Gold = 0;
    int Premium = 0;

    bool operator==(const WalletSaveData&) const = default;
};
DETAILER_SERIALIZE(WalletSaveData, Gold, Premium)

} // namespace Career
