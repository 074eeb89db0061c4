/*
 * Builds preview orders for car parts and passes them to the preview generator. Get looks the part
 * up, OrderOf fills in the order, and Release rebuilds the matching id from the part id alone. All
 * orders share one processor object, so SetPaintColor also reaches orders whose processing has not
 * run yet.
 */
#include "ui/gameplay/TuningPartsPreviewsManager.h"

#include "car/tuning/CarPartDescription.h"
#include "car/tuning/CarPartsCollection.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "ui/gameplay/PreviewGenerator.h"
#include "ui/gameplay/PreviewRequest.h"
#include "ui/gameplay/TuningPartPreviewProcessor.h"

namespace UI {

TuningPartsPreviewsManager::TuningPartsPreviewsManager() : _tuningPartPreviewProcessor(std::make_shared<TuningPartPreviewProcessor>()) {}

void TuningPartsPreviewsManager::Inject(Engine::DiContainer& container)
{
    _previewGenerator = container.Resolve<PreviewGenerator>();
    _carPartsCollection = container.Resolve<Cars::Tuning::CarPartsCollection>();
}

void TuningPartsPreviewsManager::SetCategorySettings(Cars::Tuning::ECarPartCategory category, const PreviewCameraSettings& settings)
{
    const int index = static_cast<int>(category);
    // Valid indices run from 0 to 10. The check is made on the signed value, before a negative one
    // could turn into a huge size_t.
    if (index < 0 || index >= CategoriesCount) throw Engine::ArgumentOutOfRangeException("category");
    _categorySettings[static_cast<size_t>(index)] = settings;
}

const PreviewCameraSettings& TuningPartsPreviewsManager::CameraSettingsOf(Cars::Tuning::ECarPartCategory category) const
{
    const int index = static_cast<int>(category);
    if (index < 0 || index >= CategoriesCount) throw Engine::ArgumentOutOfRangeException("category");
    return _categorySettings[static_cast<size_t>(index)];
}

void TuningPartsPreviewsManager::SetPaintColor(const Engine::Color& color) { _tuningPartPreviewProcessor->PaintColor = color; }

PreviewOrder TuningPartsPreviewsManager::OrderOf(const Cars::Tuning::CarPartDescription& part) const
{
    PreviewOrder order;
    order.Id = "carpart_" + part.PartId;
    order.Width = Size;
    order.Height = Size;
    // The first asset with a non-empty reference wins; if there is none, order.Asset keeps its
    // default.
    for (const Cars::Tuning::CarPartAssetInfo& asset : part.Assets)
        if (!asset.AssetReference.empty()) {
            order.Asset = asset.AssetReference;
            break;
        }
    // The id does not contain the paint colour, so a picture stored under it could not be told
    // from one in another colour.
    order.DisableCaching = true;
    order.PreviewObjectProcessor = _tuningPartPreviewProcessor;
    // A part without an override and a part naming an unregistered camera asset both end up at
    // end(), and so use the category's settings.
    auto own = part.OverridePreviewSettings ? _cameraAssets.find(part.PreviewCameraSettings) : _cameraAssets.end();
    order.CameraSettings = own != _cameraAssets.end() ? own->second : CameraSettingsOf(part.Category);
    return order;
}

void TuningPartsPreviewsManager::Get(const std::string& partId, Callback callback)
{
    const Cars::Tuning::CarPartDescription* part = _carPartsCollection ? _carPartsCollection->Get(partId) : nullptr;
    if (!part) {
        Engine::Log::Error("Couldn't find part with given id: " + partId);
        return;
    }
    PreviewRequest::Deliver(*_previewGenerator, _previewGenerator->Generate(OrderOf(*part)), std::move(callback));
}

void TuningPartsPreviewsManager::Release(const std::string& partId)
{
    // The prefix and both sizes must stay equal to those in OrderOf, or this id would no longer
    // name the picture that Get requested.
    _previewGenerator->Release(PreviewOrder::GenerateId("carpart_" + partId, Size, Size));
}

} // namespace UI
