#pragma once
// One payment in flight: Processing until it ends, then Succeed or Failed once, reported once
// through OnCompleted (set by the caller right after MakeTransaction returns).
#include "career/wallet/ETransactionStatus.h"
#include "career/wallet/PriceInfo.h"

#include <functional>

namespace Career {

class TransactionHandle {
public:
    ETransactionStatus TransactionStatus = ETransactionStatus::Processing;
    ETransactionFailReason FailReason = ETransactionFailReason::NotEnoughCurrency;
    Career::PriceInfo PriceInfo;
    std::function<void(TransactionHandle&)> OnCompleted;
};

} // namespace Career
