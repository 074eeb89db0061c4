/*
 * Swaps one category of a car between its stock parts and the models of a tuning part. Apply first
 * clears what is mounted, then matches each model entry of the part to a placement by asset type,
 * spawns the model, paints it and hands it to that placement. The remembered description tells
 * whether a repeated request has anything to do, so clearing the models and forgetting the
 * description go together.
 */
#include "car/tuning/CarPartSlot.h"

#include "car/tuning/CarPartCategoryUtils.h"
#include "car/tuning/CarPartDescription.h"
#include "car/tuning/CarPartModel.h"
#include "car/tuning/ECarPartAssetTypeUtils.h"
#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Cars::Tuning {

namespace {

// Instantiated at once at the scene root; null (logged) when the template cannot be built.
Engine::GameObject* InstantiateNow(Engine::Assets& assets, const std::string& address)
{
    return assets.InstantiateAsync(address).WaitForCompletion();
}

} // namespace

void CarPartSlot::Apply(Engine::Assets& assets, const CarPartDescription* carPart, const Engine::Color& paintColor)
{
    // Parts are compared by address, which works while descriptions come from one unchanging
    // catalogue. A repeat returns before painting, so a new colour for the same part has to go
    // through SetPaintColor. Null passes this test and reaches the clearing below.
    if (carPart && carPart == _mountedCarPartDescription)
        return;
    ClearCurrent(assets);
    if (!carPart) {
        SetBasePartActive(true);
        return;
    }
    // Recorded before any model is spawned, so the part counts as mounted even if some entries
    // find no placement or fail to load.
    _mountedCarPartDescription = carPart;
    SetBasePartActive(false);
    for (const CarPartAssetInfo& entry : carPart->Assets) {
        // The placement is looked up before spawning, so an entry with nowhere to go creates no
        // instance.
        auto position = std::find_if(Models.begin(), Models.end(),
                                     [&](const ModelPlacementInfo& model) { return model.MountAssetType == entry.AssetType; });
        if (position == Models.end()) {
            Engine::Log::Info(Engine::Format("couldn't find model placement info for asset type {0} of car part category: {1}",
                                             ECarPartAssetTypeUtils::ToName(entry.AssetType), CarPartCategoryUtils::ToName(carPart->Category)));
            continue;
        }
        CarPartModel* model = Spawn(assets, *carPart, entry);
        if (!model)
            continue;
        model->SetCarPaintColor(paintColor);
        position->SetCurrent(assets, *model);
    }
}

// A plain entry loads its own reference. A mirrored one borrows the other side's: for a Right
// entry with MirrorOpposite, GetOpposite gives Left, the Left entry's model is instantiated, and
// it is marked Mirrored with the axis of the Right entry. Failures return null, and Apply goes on
// with the next entry.
CarPartModel* CarPartSlot::Spawn(Engine::Assets& assets, const CarPartDescription& carPart, const CarPartAssetInfo& entry)
{
    if (!entry.MirrorOpposite) {
        Engine::GameObject* instance = InstantiateNow(assets, entry.AssetReference);
        if (!instance)
            return nullptr;
        if (auto* model = instance->GetComponent<CarPartModel>())
            return model;
        // A model without its placement record cannot be mounted: it goes again at once.
        Engine::Log::Error("The part model " + entry.AssetReference + " of " + carPart.PartId + " has no CarPartModel");
        assets.ReleaseInstance(instance);
        return nullptr;
    }
    const CarPartAssetInfo* opposite = carPart.GetAssetInfo(ECarPartAssetTypeUtils::GetOpposite(entry.AssetType));
    if (!opposite) {
        Engine::Log::Error(Engine::Format("Coulnd't find asset for: {0}, car part type: {1}", carPart.PartId,
                                          CarPartCategoryUtils::ToName(carPart.Category)));
        return nullptr;
    }
    Engine::GameObject* instance = InstantiateNow(assets, opposite->AssetReference);
    if (!instance)
        return nullptr;
    auto* model = instance->GetComponent<CarPartModel>();
    if (!model) {
        Engine::Log::Error("The part model " + opposite->AssetReference + " of " + carPart.PartId + " has no CarPartModel");
        assets.ReleaseInstance(instance);
        return nullptr;
    }
    // Both values are set before Apply passes the model to its placement.
    model->Mirrored = true;
    model->MirrorAxis = entry.MirrorAxis;
    return model;
}

void CarPartSlot::RestoreBasePart(Engine::Assets& assets)
{
    ClearCurrent(assets);
    SetBasePartActive(true);
}

void CarPartSlot::SetPaintColor(const Engine::Color& color)
{
    for (ModelPlacementInfo& position : Models)
        if (position.Current)
            if (auto* model = position.Current->gameObject()->GetComponent<CarPartModel>())
                model->SetCarPaintColor(color);
}

void CarPartSlot::ClearCurrent(Engine::Assets& assets)
{
    for (ModelPlacementInfo& position : Models)
        position.DestroyCurrent(assets);
    // Without this reset, Apply would take the same part for mounted and return early, leaving the
    // slot empty.
    _mountedCarPartDescription = nullptr;
}

void CarPartSlot::SetBasePartActive(bool active)
{
    // Empty references are skipped; a new slot starts with one.
    for (const auto& part : BasePart)
        if (part)
            part->gameObject()->SetActive(active);
}

} // namespace Cars::Tuning
