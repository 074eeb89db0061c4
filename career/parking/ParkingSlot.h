#pragma once
// One parking or delivery slot; a slot is free when its job is inactive.
#include "career/jobs/EJobPriceType.h"
#include "career/jobs/GameJob.h"
#include "engine/serialize/JsonFields.h"

#include <cstdint>
#include <memory>

namespace Career {

struct ParkingSlot {
    std::shared_ptr<GameJob> Job = std::make_shared<GameJob>();
    bool FakeSlot = false;
    std::int64_t DeliveryStartTime = 0; // local ticks
    std::int64_t DeliveryEndTime = 0;   // local ticks
    EJobPriceType DeliveryType = EJobPriceType::Gold;

    std::int64_t DeliveryDuration() const { return DeliveryEndTime - DeliveryStartTime; }
};
DETAILER_SERIALIZE(ParkingSlot, Job, FakeSlot, DeliveryStartTime, DeliveryEndTime, DeliveryType)

} // namespace Career
