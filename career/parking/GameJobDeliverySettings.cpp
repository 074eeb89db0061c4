/*
 * Loads the delivery options from a JSON resource and maps a price type to its option.
 */
#include "career/parking/GameJobDeliverySettings.h"

#include "engine/assets/JsonResource.h"
#include "engine/core/Exceptions.h"

namespace Career {

GameJobDeliverySettings GameJobDeliverySettings::Load()
{
    return Engine::LoadJsonResource<GameJobDeliverySettings>(ResourceName);
}

const DeliverySettings& GameJobDeliverySettings::Get(EJobPriceType jobPriceType) const
{
    switch (jobPriceType) {
    case EJobPriceType::Gold: return Free;
    case EJobPriceType::Premium: return Premium;
    case EJobPriceType::Video: return RewardedVideo;
    }
    // Reached when a value cast to the enum matches no enumerator, so no option is guessed.
    throw Engine::ArgumentOutOfRangeException("jobPriceType");
}

} // namespace Career
