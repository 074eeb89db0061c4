/*
 * Turns a parked car's stars into three priced buy offers. The star total is the calculator's
 * result plus the session's prepare bonus, and it drives both the gold of every offer and the
 * price of the third. Inject or Construct must run before GenerateOffers, which uses the stored
 * pointers and the calculator without checking them.
 */
#include "career/auctions/ScriptableAuctionOffersGenerator.h"

#include "career/characters/CharactersDefinitionsManager.h"
#include "career/jobs/GameJob.h"
#include "career/parking/ParkingSystem.h"
#include "core/facade/QZVEngine.h"
#include "engine/assets/JsonResource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/DiContainer.h"

namespace Career {

ScriptableAuctionOffersGenerator::Settings ScriptableAuctionOffersGenerator::LoadSettings()
{
    return Engine::LoadJsonResource<Settings>(ResourceName);
}

void ScriptableAuctionOffersGenerator::Inject(Engine::DiContainer& container)
{
    Core::QZVEngine* engine = container.Resolve<Core::QZVEngine>();
    // The calculator keeps a raw engine pointer, so the engine has to outlive this generator.
    Construct(*container.Resolve<CharactersDefinitionsManager>(), *container.Resolve<ParkingSystem>(),
              [engine](const GameJob& job) { return engine->CalculateStars(job); });
}

void ScriptableAuctionOffersGenerator::Construct(CharactersDefinitionsManager& characters, ParkingSystem& parking,
                                                 StarsCalculator calculateStars)
{
    _characters = &characters;
    _parking = &parking;
    _calculateStars = std::move(calculateStars);
}

int ScriptableAuctionOffersGenerator::GetPremiumPrice(int carStars)
{
    // Upper bounds are exclusive: 19 stars cost 10, 20 cost 15 and 30 cost 20.
    if (carStars < 20) return 10;
    if (carStars < 30) return 15;
    return 20;
}

std::optional<ScriptableAuctionOffersGenerator::Offers>
ScriptableAuctionOffersGenerator::GenerateOffers(const AuctionSellSession& session)
{
    // This shuffles the manager's list, so even a call that then fails on the parked car changes
    // the next draw.
    const std::vector<std::string> ids = _characters->GetRandomIdsIncludedInJobsGenerator(AuctionSellSession::OffersCount);
    // The offer lambda indexes ids at 0, 1 and 2 unchecked and relies on this test.
    if (ids.size() < static_cast<std::size_t>(AuctionSellSession::OffersCount)) {
        Engine::Log::Error("Cannot draw auction offers: fewer than three buyers");
        return std::nullopt;
    }
    const std::shared_ptr<GameJob> job = _parking->GetGameJob(session.ParkingJobGuid);
    if (!job) {
        Engine::Log::Error("Cannot draw auction offers: no parked car " + session.ParkingJobGuid);
        return std::nullopt;
    }
    const int stars = _calculateStars(*job) + session.PrepareBonus;
    auto offer = [this, &ids](int index, int offerStars, PriceInfo price) {
        return AuctionSellSession::BuyOffer{ids[static_cast<std::size_t>(index)], price,
                                            {ECurrencyType::Gold, offerStars * _settings.GoldPerStar}, offerStars};
    };
    const Engine::Vector2 first = _settings.FirstOfferStarsMultiplierRange;
    const float factor = Engine::Random::Range(first.x, first.y);
    // The cast drops the fraction: 11 stars with a factor of 1.25 make 13.75, offered as 13.
    const int stars0 = static_cast<int>(factor * static_cast<float>(stars));
    // With 11 stars, a drawn multiplier of 2 gives 22 stars, worth 22000 gold at the default
    // GoldPerStar.
    const int stars1 = stars * Engine::Random::Range(_settings.SecondOfferStarsBonusRange.x, _settings.SecondOfferStarsBonusRange.y);
    const int stars2 = stars * Engine::Random::Range(_settings.ThirdOfferStarsBonusRange.x, _settings.ThirdOfferStarsBonusRange.y);
    return Offers{offer(0, stars0, {ECurrencyType::Gold, 0}), offer(1, stars1, {ECurrencyType::RewardedVideo, 1}),
                  offer(2, stars2, {ECurrencyType::Premium, GetPremiumPrice(stars)})};
}

} // namespace Career
