#pragma once
// Draws the three offers of a sale from the car's stars and the prepare bonus: a cheap free
// one, a better one for a rewarded video and the best for premium currency
// (content/config/ScriptableAuctionOffersGenerator.json).
#include "career/auctions/AuctionSellSession.h"
#include "engine/core/Vector2.h"
#include "engine/serialize/JsonFields.h"
#include "engine/serialize/JsonMath.h"

#include <array>
#include <functional>
#include <optional>

namespace Engine {
class DiContainer;
} // namespace Engine

namespace Career {

class CharactersDefinitionsManager;
class GameJob;
class ParkingSystem;

class ScriptableAuctionOffersGenerator {
public:
    static constexpr const char* ResourceName = "ScriptableAuctionOffersGenerator";

    struct IntRange {
        int x = 0;
        int y = 0;
    };
    struct Settings {
        int GoldPerStar = 1000;
        Engine::Vector2 FirstOfferStarsMultiplierRange{1.2f, 1.5f};
        IntRange SecondOfferStarsBonusRange{2, 3};
        IntRange ThirdOfferStarsBonusRange{4, 6};
    };
    using Offers = std::array<AuctionSellSession::BuyOffer, AuctionSellSession::OffersCount>;
    using StarsCalculator = std::function<int(const GameJob&)>;

    ScriptableAuctionOffersGenerator() = default;
    explicit ScriptableAuctionOffersGenerator(Settings settings) : _settings(settings) {}
    static Settings LoadSettings();

    void Inject(Engine::DiContainer& container);
    void Construct(CharactersDefinitionsManager& characters, ParkingSystem& parking, StarsCalculator calculateStars);
    const Settings& GetSettings() const { return _settings; }

    static int GetPremiumPrice(int carStars);
    // None (logged) when the session's car is not parked or fewer than three buyers exist.
    std::optional<Offers> GenerateOffers(const AuctionSellSession& session);

private:
    Settings _settings;
    CharactersDefinitionsManager* _characters = nullptr;
    ParkingSystem* _parking = nullptr;
    StarsCalculator _calculateStars;
};
DETAILER_SERIALIZE(ScriptableAuctionOffersGenerator::IntRange, x, y)
DETAILER_SERIALIZE(ScriptableAuctionOffersGenerator::Settings, GoldPerStar, FirstOfferStarsMultiplierRange,
                   SecondOfferStarsBonusRange, ThirdOfferStarsBonusRange)

} // namespace Career
