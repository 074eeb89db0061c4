#pragma once
// Parts packs: the saved counts, buying rare and legendary packs for premium currency, and
// opening a pack, whose draw favours parts for the cars parked in the player's parking.
#include "car/ERarity.h"
#include "career/inventory/ICarPartsCatalogue.h"
#include "core/save/GameSubState.h"
#include "engine/serialize/JsonFields.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class DiContainer;
class SignalBus;
} // namespace Engine
namespace Persistent {
class IPersistentManager;
}
namespace Core::Catalogues {
class CarsCollection;
}

namespace Career {

class ICareerAnalytics;
class CarPartsInventorySystem;
class IWalletService;
class ParkingSystem;
struct PartsPacksState;

class PartsPackSystem {
public:
    static constexpr const char* ResourceName = "PartsPackSystem";

    struct Settings {
        int RarePackPremiumPrice = 20;
        int LegendaryPackPremiumPrice = 50;
        int CommonPackPartsAmount = 3;
        int RarePackPartsAmount = 4;
        int LegendaryPackPartsAmount = 5;
    };

    // Plays the pack-opening sequence of the drawn parts and runs `finished` at its end.
    using OpeningSequence = std::function<void(Cars::ERarity rarity, const std::vector<CarPartEntry>& parts,
                                               std::function<void()> finished)>;

    struct Collaborators {
        Persistent::IPersistentManager* Persistent = nullptr;
        IWalletService* Wallet = nullptr;
        const Core::Catalogues::CarsCollection* Cars = nullptr; // for the cars unlocked at the car tier
        const ICarPartsCatalogue* CarParts = nullptr;
        OpeningSequence Opening; // none: the callback runs at once
        Engine::SignalBus* SignalBus = nullptr;
        CarPartsInventorySystem* Inventory = nullptr;
        ICareerAnalytics* Analytics = nullptr; // optional
        ParkingSystem* Parking = nullptr;
    };

    PartsPackSystem() = default;
    explicit PartsPackSystem(Settings settings) : _settings(settings) {}
    // The authored values; defaults (logged) when the resource is missing or broken.
    static Settings LoadSettings();

    void Inject(Engine::DiContainer& container);
    void Construct(Collaborators collaborators) { _c = std::move(collaborators); }

    int RarePackPremiumPrice() const { return _settings.RarePackPremiumPrice; }
    int LegendaryPackPremiumPrice() const { return _settings.LegendaryPackPremiumPrice; }

    int GetPacksCount(Cars::ERarity rarity);
    int GetTotalPacksCount();
    // Throws std::invalid_argument for a negative amount.
    void AddPacks(Cars::ERarity rarity, int amount);
    // Throws NotImplementedException for a common pack.
    void Buy(Cars::ERarity rarity);
    // False (pack kept) with no pack, or when no part of that rarity fits an unlocked car.
    bool OpenPack(Cars::ERarity rarity, std::function<void()> callback);
    bool Consume(Cars::ERarity rarity);
    // (0, 0) when no part of that rarity fits an unlocked car.
    std::pair<int, int> GetPackStarsRange(Cars::ERarity rarity);

    // The parts a pack of that rarity may hold now, in catalogue order.
    std::vector<CarPartEntry> GetPartsPool(Cars::ERarity rarity);
    // Parts for the parked cars first, then random fill-up to the pack's size.
    std::vector<CarPartEntry> DrawParts(Cars::ERarity rarity);

private:
    PartsPacksState& State();
    std::vector<std::string> UnlockedCarIds();

    Settings _settings;
    Collaborators _c;
    Persistent::GameSubState<PartsPacksState> _state;
};
DETAILER_SERIALIZE(PartsPackSystem::Settings, RarePackPremiumPrice, LegendaryPackPremiumPrice, CommonPackPartsAmount,
                   RarePackPartsAmount, LegendaryPackPartsAmount)

} // namespace Career
