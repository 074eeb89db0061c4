#pragma once
// One authored gift: an id and its typed payouts. Authored rewards are never changed; filling
// blanks works on a DeepCopy.
#include "career/rewards/RewardPayout.h"
#include "engine/serialize/JsonFields.h"

#include <memory>
#include <string>
#include <vector>

namespace Career {

class Reward {
public:
    std::string Id;
    std::vector<RewardPayout> Payouts;

    // Payouts are values, so the copy has its own payout records.
    std::shared_ptr<Reward> DeepCopy() const { return std::make_shared<Reward>(*this); }
};
DETAILER_SERIALIZE(Reward, Id, Payouts)

} // namespace Career
