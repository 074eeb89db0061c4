/*
 * Builds the ladder of auction houses from authored entries and finds them by guid or guid text. A
 * house's position in _values is its rung, which the unlocking checks compare against, so the
 * order of entries matters.
 */
#include "career/auctions/AuctionsHousesRegistry.h"

#include "engine/assets/JsonResource.h"
#include "engine/core/Log.h"

namespace Career {

AuctionsHousesRegistry::AuctionsHousesRegistry(const Settings& settings)
{
    for (const Entry& entry : settings.Houses) {
        Engine::Guid guid;
        // GetIndex searches only the houses added so far, so the first of two entries with one
        // guid wins. An empty guid is refused as well.
        if (!Engine::Guid::TryParse(entry.Guid, guid) || guid.IsEmpty() || GetIndex(guid) >= 0) {
            Engine::Log::Error(std::string(ResourceName) + ": house " + entry.DisplayName + " has no guid of its own (\"" +
                               entry.Guid + "\"); left out");
            // No gap is kept: of entries A, bad and C, house C gets index 1.
            continue;
        }
        auto house = std::make_shared<AuctionHouseDescription>();
        house->SetGuidBytes(guid.ToByteArray());
        house->DisplayName = entry.DisplayName;
        house->MinLikesToUnlock = entry.MinLikesToUnlock;
        house->StarsToCollect = entry.StarsToCollect;
        house->Reward = entry.Reward;
        house->VirtualPlayersCount = entry.VirtualPlayersCount;
        _values.push_back(std::move(house));
    }
}

AuctionsHousesRegistry AuctionsHousesRegistry::Load()
{
    return AuctionsHousesRegistry(Engine::LoadJsonResource<Settings>(ResourceName));
}

int AuctionsHousesRegistry::GetIndex(const Engine::Guid& guid) const
{
    for (int i = 0; i < Count(); ++i)
        if (_values[static_cast<std::size_t>(i)]->Guid() == guid) return i;
    return -1;
}

std::shared_ptr<AuctionHouseDescription> AuctionsHousesRegistry::Find(std::string_view guid) const
{
    Engine::Guid parsed;
    return Engine::Guid::TryParse(guid, parsed) ? Get(parsed) : nullptr;
}

} // namespace Career
