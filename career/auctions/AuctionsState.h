#pragma once
// Auction progress: one state per house (the member name is spelled so in the save), the
// running sale and the furthest unlocked house.
#include "career/auctions/AuctionHouseState.h"
#include "career/auctions/AuctionSellSession.h"
#include "engine/serialize/JsonFields.h"

#include <string_view>
#include <vector>

namespace Career {

struct AuctionsState {
    std::vector<AuctionHouseState> AuctionHoues;
    AuctionSellSession SellSession;
    int CurrentActionHouse = 0;

    int Level() const { return CurrentActionHouse + 1; }

    // The first house state with that guid text, or nullptr.
    AuctionHouseState* GetHouseState(std::string_view guid)
    {
        for (AuctionHouseState& house : AuctionHoues)
            if (house.Guid == guid) return &house;
        return nullptr;
    }
};
DETAILER_SERIALIZE(AuctionsState, AuctionHoues, SellSession, CurrentActionHouse)

} // namespace Career
