#pragma once
// What a dealer purchase ended with: the result and the bought car's job (null unless bought).
#include "career/wallet/ETransactionStatus.h"

#include <memory>

namespace Career {

class GameJob;

struct BuyCarResult {
    ETransactionResult TransactionResult = ETransactionResult::NotEnoughCurrency;
    std::shared_ptr<Career::GameJob> GameJob;
};

} // namespace Career
