#pragma once
// Turns a tuning part's id into a preview request (framed by its category's camera settings,
// or its own), hands the picture to a callback and gives it back on Release. Part pictures are
// never written to disk: they carry the paint colour of the car being tuned.
#include "car/tuning/ECarPartCategory.h"
#include "engine/core/Color.h"
#include "engine/di/Injectable.h"
#include "engine/render/Texture2D.h"
#include "ui/gameplay/PreviewOrder.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Cars::Tuning {
class CarPartsCollection;
struct CarPartDescription;
} // namespace Cars::Tuning

namespace UI {

class PreviewGenerator;
class TuningPartPreviewProcessor;

class TuningPartsPreviewsManager : public Engine::IInjectable {
public:
    using Callback = std::function<void(const std::shared_ptr<Engine::Texture2D>&)>;
    static constexpr int Size = 256;
    static constexpr int CategoriesCount = 11;

    TuningPartsPreviewsManager();
    void Inject(Engine::DiContainer& container) override;
    void Construct(PreviewGenerator* generator, const Cars::Tuning::CarPartsCollection* parts)
    {
        _previewGenerator = generator;
        _carPartsCollection = parts;
    }
    void SetCategorySettings(Cars::Tuning::ECarPartCategory category, const PreviewCameraSettings& settings);
    // The camera asset a part names when it overrides its category's.
    void SetCameraAsset(const std::string& address, const PreviewCameraSettings& settings) { _cameraAssets[address] = settings; }

    void SetPaintColor(const Engine::Color& color);
    // Throws ArgumentOutOfRangeException("category") outside the eleven categories.
    const PreviewCameraSettings& CameraSettingsOf(Cars::Tuning::ECarPartCategory category) const;
    PreviewOrder OrderOf(const Cars::Tuning::CarPartDescription& part) const;
    // An unknown part is logged and never answered.
    void Get(const std::string& partId, Callback callback);
    void Release(const std::string& partId);

    const std::shared_ptr<TuningPartPreviewProcessor>& Processor() const { return _tuningPartPreviewProcessor; }

private:
    std::array<PreviewCameraSettings, CategoriesCount> _categorySettings;
    std::map<std::string, PreviewCameraSettings, std::less<>> _cameraAssets;
    PreviewGenerator* _previewGenerator = nullptr;
    const Cars::Tuning::CarPartsCollection* _carPartsCollection = nullptr;
    std::shared_ptr<TuningPartPreviewProcessor> _tuningPartPreviewProcessor;
};

} // namespace UI
