#pragma once

namespace Career {

enum class ETransactionStatus {
    Processing = 0,
    Failed = 1,
    Succeed = 2,
};

// Why a transaction failed; meaningful only when its status is Failed.
enum class ETransactionFailReason {
    NotEnoughCurrency = 0,
    RewardedVideoError = 1,
};

// Shared result of purchases that check more than money; 0 is success.
enum class ETransactionResult {
    Purchased = 0,
    NotEnoughCurrency = 1,
    PlayerLevelTooLow = 2,
    NoParkingSlots = 3,
    Error = 4,
};

} // namespace Career
