#pragma once
// The picture of one reward payout: a currency, likes or pack icon, a car's preview icon, or the
// rendered preview of a tool skin or tuning part (held from its provider until cleaned up).
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

#include <memory>
#include <string>

namespace Career {
struct RewardPayout;
} // namespace Career
namespace Core::Catalogues {
class CarsCollection;
} // namespace Core::Catalogues

namespace UI {

class CarPreviewIcon;
class ToolSkinPreviewsManager;
class TuningPartsPreviewsManager;

class RewardPayoutIconView : public Engine::Component, public Engine::IInjectable {
public:
    struct Parts {
        Engine::UiImage* Image = nullptr;
        Engine::RawImage* RawImage = nullptr;
        CarPreviewIcon* CarPreview = nullptr;
        std::shared_ptr<Engine::Sprite> Gold, Premium, Likes, CommonPack, RarePack, LegendaryPack;
    };

    void Inject(Engine::DiContainer& container) override;
    void SetParts(const Parts& parts) { _parts = parts; }

    void Initialize(const Career::RewardPayout& payout);
    // Hides the pictures and gives back a held preview (once).
    void CleanUp();
    void OnDisable() override { CleanUp(); }

    const std::string& HeldSkinId() const { return _toolSkinId; }
    const std::string& HeldPartId() const { return _partId; }

private:
    void ShowImage(const std::shared_ptr<Engine::Sprite>& sprite);

    Parts _parts;
    const Core::Catalogues::CarsCollection* _carsCollection = nullptr;
    ToolSkinPreviewsManager* _skinPreviews = nullptr;
    TuningPartsPreviewsManager* _partPreviews = nullptr;
    std::string _toolSkinId;
    std::string _partId;
};

} // namespace UI
