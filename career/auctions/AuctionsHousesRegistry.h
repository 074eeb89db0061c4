#pragma once
// The ladder of auction houses in authored order (content/config/AuctionsHousesRegistry.json).
#include "career/auctions/AuctionHouseDescription.h"
#include "core/catalogues/AAssetRegistryGuid.h"
#include "engine/serialize/JsonFields.h"

#include <string>
#include <vector>

namespace Career {

class AuctionsHousesRegistry : public Core::Catalogues::AAssetRegistryGuid<AuctionHouseDescription> {
public:
    static constexpr const char* ResourceName = "AuctionsHousesRegistry";

    // One house as authored: its guid as text and its fields.
    struct Entry {
        std::string Guid;
        std::string DisplayName = "Auction House";
        int MinLikesToUnlock = 15;
        int StarsToCollect = 50;
        Career::Reward Reward;
        int VirtualPlayersCount = 20;
    };
    struct Settings {
        std::vector<Entry> Houses;
    };

    AuctionsHousesRegistry() = default;
    // An entry whose guid does not read, or repeats an earlier one, is left out (logged).
    explicit AuctionsHousesRegistry(const Settings& settings);
    static AuctionsHousesRegistry Load();

    // Registry index of the first house with that guid, -1 when none.
    int GetIndex(const Engine::Guid& guid) const;
    // The house of a guid text, or null for text that is no guid or no house's (never throws).
    std::shared_ptr<AuctionHouseDescription> Find(std::string_view guid) const;
};
DETAILER_SERIALIZE(AuctionsHousesRegistry::Entry, Guid, DisplayName, MinLikesToUnlock, StarsToCollect, Reward,
                   VirtualPlayersCount)
DETAILER_SERIALIZE(AuctionsHousesRegistry::Settings, Houses)

} // namespace Career
