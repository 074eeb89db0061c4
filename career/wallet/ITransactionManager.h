#pragma once
// Pays a price across frames: gold and premium through the wallet, a rewarded video by an ad.
#include "career/wallet/PriceInfo.h"
#include "career/wallet/TransactionHandle.h"

#include <memory>

namespace Career {

class ITransactionManager {
public:
    virtual ~ITransactionManager() = default;

    // The handle is Processing on return; its OnCompleted runs in a later frame, never inside
    // this call. Throws NotSupportedException("Not supported") for a currency outside the enum.
    virtual std::shared_ptr<TransactionHandle> MakeTransaction(PriceInfo price) = 0;
};

} // namespace Career
