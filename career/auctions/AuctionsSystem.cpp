/*
 * Keeps auction progress inside the saved game state and carries a sale from start to payout. Once
 * the collaborators are set, Initialize gives the registry's houses their states. A sale then goes
 * through StartNewSellSession, optionally SetCarPrepared, and AcceptSellOffer, whose transaction
 * ends in OnAcceptCompleted and, when paid, in Payout. Payout passes the stars to RecordSale,
 * which completes houses and moves CurrentActionHouse, the index that unlocking reads. Rankings
 * are worked out on request from computer players cached per house and a score.
 */
#include "career/auctions/AuctionsSystem.h"

#include "career/auctions/AuctionsHousesRegistry.h"
#include "career/auctions/AuctionsState.h"
#include "career/auctions/FakeNamesGenerator.h"
#include "career/auctions/ScriptableAuctionOffersGenerator.h"
#include "career/contracts/ContractInstance.h"
#include "career/jobs/GameJob.h"
#include "career/parking/ParkingSystem.h"
#include "career/popularity/PopularitySystem.h"
#include "career/rewards/RewardSystem.h"
#include "career/wallet/ITransactionManager.h"
#include "career/wallet/IWalletService.h"
#include "core/localization/LocalizationSystem.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/DiContainer.h"
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>
#include <climits>

namespace Career {

void AuctionsSystem::Inject(Engine::DiContainer& container)
{
    Collaborators c;
    c.Persistent = container.Resolve<Persistent::IPersistentManager>();
    c.Popularity = container.Resolve<PopularitySystem>();
    c.Houses = container.Resolve<AuctionsHousesRegistry>();
    c.Parking = container.Resolve<ParkingSystem>();
    c.Transactions = container.Resolve<ITransactionManager>();
    c.Wallet = container.Resolve<IWalletService>();
    c.Offers = container.Resolve<ScriptableAuctionOffersGenerator>();
    c.Rewards = container.Resolve<RewardSystem>();
    c.Names = container.Resolve<FakeNamesGenerator>();
    c.Analytics = container.TryResolve<Services::AnalyticsManager>();
    Construct(c);
}

// -- houses ----------------------------------------------------------------------------------

AuctionsState& AuctionsSystem::GetAuctionsState()
{
    // Creates the state on first access, so callers get a reference without a null check. It
    // refers into the game state itself: code that changes it for good also marks GameState dirty.
    auto game = _c.Persistent->GetInstance<Persistent::GameState>();
    if (!game->Auctions) game->Auctions = std::make_shared<AuctionsState>();
    return *game->Auctions;
}

void AuctionsSystem::Initialize()
{
    AuctionsState& state = GetAuctionsState();
    for (const auto& house : _c.Houses->Values()) {
        const std::string guid = house->GuidString();
        // A house that already has a state keeps its progress and seed. States are appended in the
        // order they were first needed, which can differ from registry order, so look them up by
        // guid and not by registry index.
        if (state.GetHouseState(guid)) continue;
        AuctionHouseState added;
        added.Guid = guid;
        // Drawn once and stored with the progress; Bots starts its random state from this value.
        added.Seed = Engine::Random::Range(INT_MIN, INT_MAX);
        state.AuctionHoues.push_back(added);
    }
}

std::shared_ptr<AuctionHouseDescription> AuctionsSystem::Describe(const Engine::Guid& house, const char* action)
{
    std::shared_ptr<AuctionHouseDescription> found = _c.Houses->Get(house);
    // The action text names the calling method in the log.
    if (!found) Engine::Log::Error(std::string(action) + ": unknown auction house " + house.ToString());
    return found;
}

bool AuctionsSystem::IsUnlocked(const Engine::Guid& house)
{
    if (!Describe(house, "IsUnlocked")) return false;
    // Houses unlock in ladder order: with CurrentActionHouse at 2, indices 0 to 2 are open and 3
    // is not. The check above must come first, because an unknown house has index -1 and would
    // pass this comparison.
    return GetAuctionsState().CurrentActionHouse >= _c.Houses->GetIndex(house);
}

bool AuctionsSystem::IsAvailable(const Engine::Guid& house)
{
    if (!IsUnlocked(house)) return false;
    // Get needs no null check here, since IsUnlocked has already turned away unknown houses. Being
    // unlocked is not enough: the popularity points must also reach the house's own minimum.
    return _c.Popularity->PopularityPoints() >= _c.Houses->Get(house)->MinLikesToUnlock;
}

AuctionHouseState* AuctionsSystem::GetAuctionHouseState(const Engine::Guid& house)
{
    // States are matched by guid text, so ToString must spell a guid just as GuidString did when
    // Initialize stored it. The pointer goes into a vector and does not outlast a state being
    // added.
    return GetAuctionsState().GetHouseState(house.ToString());
}

AuctionHouseState* AuctionsSystem::GetCurrentAuctionHouseState()
{
    const int index = GetAuctionsState().CurrentActionHouse;
    // The index comes from saved data while the registry is authored, so it can lie beyond a
    // ladder that has become shorter.
    if (index < 0 || index >= _c.Houses->Count()) return nullptr;
    return GetAuctionHouseState(_c.Houses->Get(index)->Guid());
}

bool AuctionsSystem::IsRewardAvailable()
{
    for (const auto& house : _c.Houses->Values()) {
        const AuctionHouseState* state = GetAuctionHouseState(house->Guid());
        if (state && state->HouseCompleted && !state->RewardClaimed) return true;
    }
    return false;
}

std::shared_ptr<Reward> AuctionsSystem::PopReward()
{
    for (const auto& house : _c.Houses->Values()) {
        AuctionHouseState* state = GetAuctionHouseState(house->Guid());
        if (!state || !state->HouseCompleted || state->RewardClaimed) continue;
        // Marked before the reward is prepared, so each call hands out one house's reward. With
        // two completed houses waiting, two calls are needed, and the lower rung comes first.
        state->RewardClaimed = true;
        _c.Persistent->SetDirty<Persistent::GameState>();
        return _c.Rewards->PrepareReward(house->Reward, -1);
    }
    return nullptr;
}

void AuctionsSystem::RecordSale(const std::string& houseGuid, int stars)
{
    AuctionsState& auctions = GetAuctionsState();
    AuctionHouseState* state = auctions.GetHouseState(houseGuid);
    const std::shared_ptr<AuctionHouseDescription> house = _c.Houses->Find(houseGuid);
    if (!state || !house) {
        Engine::Log::Error("Couldn't find auction house state with given guid: " + houseGuid);
        return;
    }
    state->CollectedStars = ContractInstance::AddProgress(state->CollectedStars, stars);
    state->CarsSold = ContractInstance::AddProgress(state->CarsSold, 1);
    // A house completes once. Later sales there still add stars and cars above, but stop here, so
    // the ladder does not advance again. With 50 stars to collect, 49 returns here and 50
    // completes the house.
    if (state->HouseCompleted || state->CollectedStars < house->StarsToCollect) return;
    state->HouseCompleted = true;
    // Reported before the index moves, so the event carries the level at which the house was
    // completed.
    if (_c.Analytics) _c.Analytics->AuctionHouseCompleted(auctions.CurrentActionHouse);
    // The index stops at the last house: with five houses it stays at 4.
    if (auctions.CurrentActionHouse < _c.Houses->Count() - 1) ++auctions.CurrentActionHouse;
}

// -- the sale --------------------------------------------------------------------------------

AuctionSellSession& AuctionsSystem::GetSellSession() { return GetAuctionsState().SellSession; }

bool AuctionsSystem::RedrawOffers(AuctionSellSession& session)
{
    // The generator reads the session, so callers must set its fields before calling this. The
    // list is then reset to blank offers, which keeps a failed draw from leaving earlier ones
    // behind. The copy relies on getting no more than OffersCount offers.
    const auto offers = _c.Offers->GenerateOffers(session);
    // Offers without a buyer are refused when accepted: nothing is sold for offers not drawn.
    session.Offers.assign(AuctionSellSession::OffersCount, {});
    if (offers) std::copy(offers->begin(), offers->end(), session.Offers.begin());
    return offers.has_value();
}

void AuctionsSystem::StartNewSellSession(const GameJob& job, const std::string& auctionHouseGuid)
{
    // All three checks come before the session is touched, so a refused start leaves the previous
    // sale as it was.
    if (!job.IsActive) {
        Engine::Log::Error("Cannot start sell session with inactive game job!");
        return;
    }
    if (!_c.Houses->Find(auctionHouseGuid) || !GetAuctionsState().GetHouseState(auctionHouseGuid)) {
        Engine::Log::Error("Cannot start sell session at unknown auction house: " + auctionHouseGuid);
        return;
    }
    if (!_c.Parking->GetGameJob(job.Guid)) {
        Engine::Log::Error("Cannot start sell session of a car that is not parked: " + job.Guid);
        return;
    }
    AuctionSellSession& session = GetSellSession();
    session.AuctionHouseGuid = auctionHouseGuid;
    session.ParkingJobGuid = job.Guid;
    session.CarPrepared = false;
    session.PrepareBonus = 0;
    RedrawOffers(session);
    _c.Persistent->SetDirty<Persistent::GameState>();
}

void AuctionsSystem::SetCarPrepared(int bonus)
{
    AuctionSellSession& session = GetSellSession();
    session.CarPrepared = true;
    session.PrepareBonus = bonus;
    // Drawn again once both fields are set, because they are part of what the generator is given.
    // Offers a caller read before this call are replaced.
    RedrawOffers(session);
    _c.Persistent->SetDirty<Persistent::GameState>();
}

void AuctionsSystem::AcceptSellOffer(int offerIndex, std::function<void(AcceptOfferResult)> callback)
{
    // An index of -1 means no acceptance is running. This refusal and the next one are only
    // logged; the later ones also reach the callback.
    if (_acceptingOfferIndex >= 0) {
        Engine::Log::Error(Engine::Format("Already trying to accept the offer! Requested: {0}, Current: {1}.", offerIndex,
                                          _acceptingOfferIndex));
        return;
    }
    AuctionSellSession& session = GetSellSession();
    const std::shared_ptr<GameJob> job = _c.Parking->GetGameJob(session.ParkingJobGuid);
    // Payout clears IsActive, so a car that has been sold cannot be sold again from the same
    // session.
    if (!job || !job->IsActive) {
        Engine::Log::Error("Sell session is inactive!");
        return;
    }
    // Holds the callback by reference, so it may be used only before the callback is moved into
    // the member below.
    auto refuse = [&](const std::string& why) {
        Engine::Log::Error("Cannot accept offer " + std::to_string(offerIndex) + ": " + why);
        if (callback) callback({false, offerIndex, {}});
    };
    if (offerIndex < 0 || offerIndex >= static_cast<int>(session.Offers.size())) {
        refuse("the session has " + std::to_string(session.Offers.size()) + " offers");
        return;
    }
    const AuctionSellSession::BuyOffer& offer = session.Offers[static_cast<std::size_t>(offerIndex)];
    if (offer.CustomerId.empty()) {
        refuse("its offers were not drawn");
        return;
    }
    // Checked before any payment, because RecordSale merely logs and returns for an unknown house,
    // and by then the price would have been paid.
    if (!_c.Houses->Find(session.AuctionHouseGuid) || !GetAuctionsState().GetHouseState(session.AuctionHouseGuid)) {
        refuse("Couldn't find auction house state with given guid: " + session.AuctionHouseGuid);
        return;
    }
    // Both members are set before the transaction is made, since OnAcceptCompleted throws when no
    // index is selected.
    _acceptOfferCallback = std::move(callback);
    _acceptingOfferIndex = offerIndex;
    std::shared_ptr<TransactionHandle> handle = _c.Transactions->MakeTransaction(offer.AcceptOfferPrice);
    // Any final status other than Succeed counts as not paid. The handler captures this, so the
    // system must outlive the transaction.
    handle->OnCompleted = [this](TransactionHandle& ended) { OnAcceptCompleted(ended.TransactionStatus == ETransactionStatus::Succeed); };
}

void AuctionsSystem::OnAcceptCompleted(bool paid)
{
    if (_acceptingOfferIndex < 0) throw Engine::InvalidOperationException("Transaction completed without selecting an offer");
    const int index = _acceptingOfferIndex;
    // Moved to a local and cleared, so the member holds no finished callback while the rest runs.
    const std::function<void(AcceptOfferResult)> callback = std::move(_acceptOfferCallback);
    _acceptOfferCallback = nullptr;
    AuctionSellSession& session = GetSellSession();
    // The price is copied before the payout and the callback, either of which may change the
    // session. An index outside the offers reports an empty price.
    const PriceInfo price = index < static_cast<int>(session.Offers.size())
                                ? session.Offers[static_cast<std::size_t>(index)].AcceptOfferPrice
                                : PriceInfo{};
    if (paid) Payout(index);
    // The index is still set while the callback runs, so an attempt to accept another offer from
    // inside it is refused.
    if (callback) callback({paid, index, price});
    if (paid) GetSellSession().OfferAcceptedIndex = index;
    _acceptingOfferIndex = -1;
}

void AuctionsSystem::Payout(int offerIndex)
{
    AuctionSellSession& session = GetSellSession();
    // A copy, so reward and stars stay readable even if the session's offers are replaced during
    // the calls below.
    const AuctionSellSession::BuyOffer offer = session.Offers[static_cast<std::size_t>(offerIndex)];
    _c.Wallet->Give(offer.Reward);
    RecordSale(session.AuctionHouseGuid, offer.Stars);
    const std::shared_ptr<GameJob> job = _c.Parking->GetGameJob(session.ParkingJobGuid);
    // This ends the sale: both StartNewSellSession and AcceptSellOffer refuse an inactive job.
    if (job) job->IsActive = false;
    Engine::Log::Info(Engine::Format("Game Job({0}, {1}) sold for {2} stars.", session.ParkingJobGuid,
                                     job ? job->Car.Id : std::string(), offer.Stars));
    _c.Persistent->SetDirty<Persistent::GameState>();
    if (!_c.Analytics) return;
    // The third offer is reported as the ad sale. The choice goes by position in the list, not by
    // the kind of price, so reordering the offers would change what is reported.
    if (offerIndex == 2)
        _c.Analytics->AuctionHouseCarSoldAd();
    else
        _c.Analytics->AuctionHouseCarSoldNormal();
}

// -- rankings --------------------------------------------------------------------------------

const std::vector<AuctionHousePlayer>* AuctionsSystem::Bots(const AuctionHouseDescription& house)
{
    // Computer players are drawn once per house and kept as long as this object. A map does not
    // move its elements, so the returned pointer stays valid when other houses are added; it is
    // never null.
    const Engine::Guid guid = house.Guid();
    if (auto it = _cachedBots.find(guid); it != _cachedBots.end()) return &it->second;
    const AuctionHouseState* state = GetAuctionHouseState(guid);
    if (!state) Engine::Log::Error("Auction house " + guid.ToString() + " has no saved seed; its ranking is drawn from 0");
    std::vector<AuctionHousePlayer> bots;
    {
        // The braces end the seeded state's lifetime as soon as the players are drawn.
        Engine::Random::ScopedState seeded(state ? state->Seed : 0);
        const int count = std::max(house.VirtualPlayersCount, 0);
        for (int i = 0; i < count; ++i) {
            // Scores fall evenly from just under the target. With 50 stars and 20 players, the
            // first gets 1 + 48 * 1 = 49, the eleventh 1 + 48 * 0.5 = 25 and the last 3, so a
            // player with 50 stars leads. A count of zero never reaches the division.
            const float share = 1.0f - static_cast<float>(i) / static_cast<float>(count);
            const int score = static_cast<int>(1.0f + static_cast<float>(house.StarsToCollect - 2) * share);
            bots.push_back({Engine::Guid::NewGuid(), _c.Names->Get(), i + 1, score, false});
        }
    }
    return &_cachedBots.emplace(guid, std::move(bots)).first->second;
}

int AuctionsSystem::GetPlayerPositionInLeaderboards(const Engine::Guid& house, int score)
{
    const std::shared_ptr<AuctionHouseDescription> described = Describe(house, "GetPlayerPositionInLeaderboards");
    if (!described) return -1;
    const std::vector<AuctionHousePlayer>& bots = *Bots(*described);
    // Relies on the scores being in descending order. Only a strictly lower score is passed, so a
    // tie leaves the player behind: against 49, 46 and 44, a score of 46 gives position 3. If no
    // score is lower, the result is one past the last computer player.
    const auto lower = std::ranges::find_if(bots, [score](const AuctionHousePlayer& bot) { return bot.Score < score; });
    return 1 + static_cast<int>(lower - bots.begin());
}

int AuctionsSystem::GetPlayerPositionInCurrentLeaderboard()
{
    const int index = GetAuctionsState().CurrentActionHouse;
    if (index < 0 || index >= _c.Houses->Count()) return -1;
    const Engine::Guid house = _c.Houses->Get(index)->Guid();
    const AuctionHouseState* state = GetAuctionHouseState(house);
    // A house without a saved state is ranked as if it had collected no stars.
    return GetPlayerPositionInLeaderboards(house, state ? state->CollectedStars : 0);
}

std::vector<AuctionHousePlayer> AuctionsSystem::GetAuctionHousePlayers(const Engine::Guid& house, int maxPlayers,
                                                                        int localPlayerScore)
{
    const std::shared_ptr<AuctionHouseDescription> described = Describe(house, "GetAuctionHousePlayers");
    if (!described) return {};
    const std::vector<AuctionHousePlayer>& bots = *Bots(*described);
    const int n = static_cast<int>(bots.size());
    const int p = GetPlayerPositionInLeaderboards(house, localPlayerScore);
    // The full ranking has n + 1 rows, the player included, so the last window of m rows starts at
    // n - m + 2. With 20 computer players, 5 rows and the player tenth, the window starts at 10 -
    // 2 = 8 and shows 8 to 12. A player in second place gives 0, which becomes 1.
    const int m = std::min(maxPlayers, n + 1);
    const int d = p - m / 2;
    const int first = d < 1 ? 1 : std::min(d, n - m + 2);
    std::vector<AuctionHousePlayer> shown;
    const AuctionHousePlayer player{Engine::Guid::Empty(), Localization::LocalizationSystem::Get("player_name"), p, localPlayerScore, true};
    bool playerShown = false;
    int r = first;
    for (int i = std::max(first - 1, 0); i < n && static_cast<int>(shown.size()) < m; ++i) {
        // The player takes this row and the computer player of the same turn moves one down, so i
        // and r drift apart by one from here on.
        if (r == p) {
            shown.push_back(player);
            playerShown = true;
            r = p + 1;
            if (static_cast<int>(shown.size()) >= m) break;
        }
        // Copied because the position changes below the player, while the cached list must keep
        // its own numbering.
        AuctionHousePlayer bot = bots[static_cast<std::size_t>(i)];
        bot.LeaderboardsPosition = r++;
        shown.push_back(bot);
    }
    // Reached when the player ranks below every computer player, as the loop runs out first. With
    // 20 of them and 5 rows, it shows 17 to 20 and the player follows at 21.
    if (!playerShown) {
        AuctionHousePlayer last = player;
        last.LeaderboardsPosition = r;
        shown.push_back(last);
    }
    std::ranges::stable_sort(shown, {}, &AuctionHousePlayer::LeaderboardsPosition);
    return shown;
}

} // namespace Career
