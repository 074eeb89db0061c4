#pragma once
// The one service over the saved stock of tuning parts: adding merges into a part's line,
// consuming takes from a single line that holds enough.
#include "career/inventory/CarPartHolder.h"
#include "core/save/GameSubState.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class DiContainer;
}
namespace Persistent {
class IPersistentManager;
}

namespace Career {

class ICarPartsCatalogue;
struct CarPartsInventoryState;

class CarPartsInventorySystem {
public:
    void Inject(Engine::DiContainer& container);
    // Without a catalogue no part is known, so HasPartsForCar is false.
    void Construct(Persistent::IPersistentManager& persistent, const ICarPartsCatalogue* catalogue);

    // A non-positive amount is logged and ignored.
    void AddItem(const std::string& itemId, int amount);
    int GetItemAmount(std::string_view itemId);
    // True when one line held enough; split stock is never summed.
    bool Consume(std::string_view itemId, int amount);
    const std::vector<CarPartHolder>& GetAllItems();
    // A part fitting any car counts only for an empty car id. Lines the catalogue does not
    // list are skipped.
    bool HasPartsForCar(std::string_view carId, int category);

private:
    std::vector<CarPartHolder>& Items();

    Persistent::IPersistentManager* _persistent = nullptr;
    Persistent::GameSubState<CarPartsInventoryState> _state;
    const ICarPartsCatalogue* _catalogue = nullptr;
};

} // namespace Career
