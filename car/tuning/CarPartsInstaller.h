#pragma once
// Binds the one tuning-part catalogue for the scene, built from the authored part list
// (content/config/CarParts.json); the career reaches it as its car-parts catalogue. The
// Print and Validate actions are authoring aids, not used by the game.
#include "car/tuning/CarPartDescription.h"
#include "engine/di/IInstaller.h"
#include "engine/serialize/JsonFields.h"

#include <functional>
#include <string>
#include <vector>

namespace Cars::Tuning {

class CarPartsInstaller final : public Engine::IInstaller {
public:
    static constexpr const char* ResourceName = "CarParts";

    struct Settings {
        std::vector<CarPartDescription> CarParts;
    };

    explicit CarPartsInstaller(std::vector<CarPartDescription> carParts) : _carParts(std::move(carParts)) {}
    // The authored list; empty (logged) when the resource is missing or broken.
    static CarPartsInstaller Load();

    const std::vector<CarPartDescription>& CarParts() const { return _carParts; }

    void InstallBindings(Engine::DiContainer& container) override;

    // -- authoring
    // Part counts by target car and by rarity, as one log text.
    void PrintSummary() const;
    // Every id with its target car, to "carparts_ids.txt" in the working directory.
    void PrintIdsToFile() const;
    // Duplicate ids, parts without models, models without a template and broken mirrored
    // entries, as one report; true when everything passed. A key is valid when isValidKey
    // says so (by default: not empty).
    bool ValidateParts(const std::function<bool(const std::string&)>& isValidKey = {}) const;

private:
    std::vector<CarPartDescription> _carParts;
};
DETAILER_SERIALIZE(CarPartsInstaller::Settings, CarParts)

} // namespace Cars::Tuning
