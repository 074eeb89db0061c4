/*
 * Loads the authored part list and binds it in two forms, as the collection and as the career's
 * view built on that same collection. The remaining methods only read the list: they summarise it,
 * write its ids to a file, or check it. Validation gathers all its findings into one report before
 * logging, and its mirror checks cover what spawning a mirrored model relies on.
 */
#include "car/tuning/CarPartsInstaller.h"

#include "car/tuning/CarPartsCollection.h"
#include "car/tuning/CareerCarPartsCatalogue.h"
#include "car/tuning/ECarPartAssetTypeUtils.h"
#include "engine/assets/JsonResource.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

namespace Cars::Tuning {

namespace {

// Counts in order of first appearance.
template <typename Key>
std::vector<std::pair<Key, int>> CountInOrder(const std::vector<Key>& keys)
{
    std::vector<std::pair<Key, int>> counts;
    for (const Key& key : keys) {
        // A linear search keeps the order of first appearance, which a sorted map would lose: a,
        // b, a gives (a, 2), (b, 1). Keys need only equality.
        auto found = std::find_if(counts.begin(), counts.end(), [&](const auto& entry) { return entry.first == key; });
        if (found == counts.end())
            counts.emplace_back(key, 1);
        else
            ++found->second;
    }
    return counts;
}

// The first failing check of one mirrored entry, or empty.
std::string MirroredEntryProblem(const CarPartDescription& part, const CarPartAssetInfo& entry,
                                 const std::function<bool(const std::string&)>& isValidKey)
{
    // This check comes first because the opposite of Single is Single itself, and the look-up
    // below would then find an entry of the same type. A value outside the enumeration throws here
    // instead of being reported.
    if (!ECarPartAssetTypeUtils::HasOpposite(entry.AssetType))
        return "  - " + part.PartId + ": " + ECarPartAssetTypeUtils::ToName(entry.AssetType) +
               " cannot be set to mirrored asset, there is no opposite for given asset type.";
    const ECarPartAssetType oppositeType = ECarPartAssetTypeUtils::GetOpposite(entry.AssetType);
    const CarPartAssetInfo* opposite = part.GetAssetInfo(oppositeType);
    if (!opposite)
        return "  - " + part.PartId + ": cannot find mirrored asset for asset type: " + ECarPartAssetTypeUtils::ToName(entry.AssetType);
    // The opposite's reference is the one that counts, as a mirrored entry is spawned from it.
    if (!isValidKey(opposite->AssetReference))
        return "  - " + part.PartId + ": cannot be mirrored " + ECarPartAssetTypeUtils::ToName(oppositeType) +
               " has not asset reference set.";
    // One side of a pair has to be a plain entry that supplies the model; if Left and Right both
    // mirror, neither does.
    if (opposite->MirrorOpposite)
        return "  - " + part.PartId + ":" + ECarPartAssetTypeUtils::ToName(entry.AssetType) +
               " cannot be mirrored because opposite asset has also checked mirror opposite";
    return {};
}

} // namespace

CarPartsInstaller CarPartsInstaller::Load()
{
    return CarPartsInstaller(Engine::LoadJsonResource<Settings>(ResourceName).CarParts);
}

void CarPartsInstaller::InstallBindings(Engine::DiContainer& container)
{
    // The collection gets its own copy of the list. The career catalogue shares ownership of it,
    // so both bindings answer from the same parts.
    auto collection = std::make_shared<CarPartsCollection>(_carParts);
    container.BindInstance(collection);
    container.BindInstance<Career::ICarPartsCatalogue>(std::make_shared<CareerCarPartsCatalogue>(collection));
}

void CarPartsInstaller::PrintSummary() const
{
    std::vector<std::string> cars;
    std::vector<ERarity> rarities;
    for (const CarPartDescription& part : _carParts) {
        // Parts that fit any car have an empty target id and are counted together under that empty
        // name.
        cars.push_back(part.TargetCarId);
        rarities.push_back(part.Rarity);
    }
    std::string text = "Summary: \nCount by car id: \n";
    for (const auto& [car, count] : CountInOrder(cars))
        text += Engine::Format("{0} has {1} parts.\n", car, count);
    text += "\n";
    for (const auto& [rarity, count] : CountInOrder(rarities))
        text += Engine::Format("{0} {1} parts.\n", count, ToString(rarity));
    Engine::Log::Info(text);
}

void CarPartsInstaller::PrintIdsToFile() const
{
    const std::filesystem::path path = std::filesystem::current_path() / "carparts_ids.txt";
    Engine::Log::Info("Saving to: " + path.string());
    std::string text = "Summary: \n";
    for (const CarPartDescription& part : _carParts)
        text += part.PartId + " [" + part.TargetCarId + "]\n";
    // Truncating replaces the previous list, and binary mode keeps the line ends as plain "\n" on
    // every platform.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // A failed open also leaves the stream in a failed state, so this one test after writing
    // covers it too.
    if (!file)
        Engine::Log::Error("Could not write " + path.string());
}

bool CarPartsInstaller::ValidateParts(const std::function<bool(const std::string&)>& isValidKey) const
{
    // Calling an empty std::function would throw, so the default check is put in its place here
    // and used for all tests below.
    const auto validKey = isValidKey ? isValidKey : [](const std::string& key) { return !key.empty(); };
    bool ok = true;
    std::string report = "--- Car Parts Validation Summary ---\n";

    // The map collects the positions of each id, while the separate list keeps authored order for
    // the report. For ids a, b, a the map holds a at 0 and 2, b at 1, and the list holds a, b.
    std::map<std::string, std::vector<std::size_t>> byId;
    std::vector<std::string> idsInOrder;
    for (std::size_t i = 0; i < _carParts.size(); ++i) {
        auto& indices = byId[_carParts[i].PartId];
        if (indices.empty())
            idsInOrder.push_back(_carParts[i].PartId);
        indices.push_back(i);
    }
    std::string duplicates;
    int duplicateCount = 0;
    for (const std::string& id : idsInOrder) {
        if (byId[id].size() < 2)
            continue;
        // Counts repeated ids, not surplus entries: an id used three times adds one here and three
        // positions to the text, such as CarParts[0].
        ++duplicateCount;
        duplicates += "  - " + id + "\n";
        for (std::size_t index : byId[id])
            duplicates += "    - " + std::string(ResourceName) + "[" + std::to_string(index) + "]\n";
    }
    if (duplicateCount > 0) {
        ok = false;
        report += "[<color=red>Error</color>] Found <color=white>" + std::to_string(duplicateCount) +
                  "</color> duplicates\n" + duplicates;
    } else {
        report += "<color=green>Duplicates no found</color>\n";
    }

    std::string withoutAssets;
    std::string nullAssets;
    for (const CarPartDescription& part : _carParts) {
        if (part.Assets.empty())
            withoutAssets += "  - " + part.PartId + "\n";
        // Mirrored entries are left out because their own reference is not used for spawning; they
        // get their own check further down. A part without entries gives false here, so it is
        // listed only as having no assets. A part with several bad references is listed once.
        if (std::any_of(part.Assets.begin(), part.Assets.end(),
                        [&](const CarPartAssetInfo& entry) { return !entry.MirrorOpposite && !validKey(entry.AssetReference); }))
            nullAssets += "  - " + part.PartId + "\n";
    }
    if (!withoutAssets.empty()) {
        ok = false;
        report += "[<color=red>Error</color>] Found car parts without assets: \n" + withoutAssets;
    } else {
        report += "<color=green>Empty assets no found</color>\n";
    }
    if (!nullAssets.empty()) {
        ok = false;
        report += "[<color=red>Error</color>] Found car parts with null assets: \n" + nullAssets;
    } else {
        report += "<color=green>Null assets no found</color>\n";
    }

    std::string mirrored;
    // Each mirrored entry adds at most one line, its first problem, but a part with several broken
    // entries appears several times.
    for (const CarPartDescription& part : _carParts)
        for (const CarPartAssetInfo& entry : part.Assets)
            if (entry.MirrorOpposite)
                if (std::string problem = MirroredEntryProblem(part, entry, validKey); !problem.empty())
                    mirrored += problem + "\n";
    if (!mirrored.empty()) {
        ok = false;
        report += mirrored;
    } else {
        report += "<color=green>Mirrored assets are fine</color>\n";
    }

    // The whole report is logged in both cases, passed sections included; only the log level and
    // the heading differ.
    if (ok)
        Engine::Log::Info("[<color=green>OK</color>]" + report);
    else
        Engine::Log::Error("[<color=red>ERROR</color>]" + report);
    return ok;
}

} // namespace Cars::Tuning
