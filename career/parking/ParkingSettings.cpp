/*
 * Reads the parking settings by resource name and returns them by value.
 */
#include "career/parking/ParkingSettings.h"

#include "engine/assets/JsonResource.h"

namespace Career {

ParkingSettings ParkingSettings::Load()
{
    return Engine::LoadJsonResource<ParkingSettings>(ResourceName);
}

} // namespace Career
