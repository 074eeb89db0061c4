#pragma once
// The last started sale: where, which parked car, its preparation and its three offers.
#include "career/wallet/PriceInfo.h"
#include "engine/serialize/JsonFields.h"

#include <string>
#include <vector>

namespace Career {

struct AuctionSellSession {
    struct BuyOffer {
        std::string CustomerId;
        PriceInfo AcceptOfferPrice;
        PriceInfo Reward; // always gold
        int Stars = 0;

        DETAILER_SERIALIZE_INSIDE(BuyOffer, CustomerId, AcceptOfferPrice, Reward, Stars)
    };

    static constexpr int OffersCount = 3;

    std::string AuctionHouseGuid;
    std::string ParkingJobGuid;
    bool CarPrepared = false;
    int PrepareBonus = 1;
    std::vector<BuyOffer> Offers = std::vector<BuyOffer>(OffersCount);
    int OfferAcceptedIndex = 0;
};
DETAILER_SERIALIZE(AuctionSellSession, AuctionHouseGuid, ParkingJobGuid, CarPrepared, PrepareBonus, Offers,
                   OfferAcceptedIndex)

} // namespace Career
