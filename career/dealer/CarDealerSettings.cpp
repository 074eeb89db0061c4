/*
 * Reads the dealer's settings from the JSON resource named by ResourceName.
 */
#include "career/dealer/CarDealerSettings.h"

#include "engine/assets/JsonResource.h"

namespace Career {

CarDealerSettings CarDealerSettings::Load() { return Engine::LoadJsonResource<CarDealerSettings>(ResourceName); }

} // namespace Career
