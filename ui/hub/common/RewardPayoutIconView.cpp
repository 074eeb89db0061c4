/*
 * Shows one payout at a time: Initialize clears the previous picture, then the payout type picks a
 * sprite, the car preview or a texture asked of a preview manager. Textures arrive through a
 * callback, and the id kept in _partId or _toolSkinId is what CleanUp later releases. The
 * catalogue and both managers are optional; without one, the payouts that need it show nothing.
 */
#include "ui/hub/common/RewardPayoutIconView.h"

#include "car/CarInfo.h"
#include "career/rewards/RewardPayout.h"
#include "core/catalogues/CarsCollection.h"
#include "core/utils/ImageUtils.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "ui/gameplay/CarPreviewIcon.h"
#include "ui/gameplay/ToolSkinPreviewsManager.h"
#include "ui/gameplay/TuningPartsPreviewsManager.h"

namespace UI {

void RewardPayoutIconView::Inject(Engine::DiContainer& container)
{
    _carsCollection = container.TryResolve<Core::Catalogues::CarsCollection>();
    _skinPreviews = container.TryResolve<ToolSkinPreviewsManager>();
    _partPreviews = container.TryResolve<TuningPartsPreviewsManager>();
}

void RewardPayoutIconView::ShowImage(const std::shared_ptr<Engine::Sprite>& sprite)
{
    if (!_parts.Image) return;
    _parts.Image->gameObject()->SetActive(true);
    if (sprite) _parts.Image->SetSprite(sprite);
    Utils::ImageUtils::FitToParent(*_parts.Image);
}

void RewardPayoutIconView::Initialize(const Career::RewardPayout& payout)
{
    // Has to come first: it releases the held id before a new one overwrites it, and hides
    // pictures that a payout of another type would leave on.
    CleanUp();
    // Captured in place of this, so the callback can test that the view still exists before it
    // touches the parts.
    Engine::Ref<RewardPayoutIconView> self(this);
    auto showTexture = [self](const std::shared_ptr<Engine::Texture2D>& texture) {
        if (!self || !self->_parts.RawImage) return;
        self->_parts.RawImage->gameObject()->SetActive(true);
        self->_parts.RawImage->SetTexture(texture);
        Utils::ImageUtils::FitToParent(*self->_parts.RawImage);
    };
    switch (payout.PayoutType) {
    // Gold wins when both amounts are set: Gold 100 with Premium 5 shows the gold icon. Any payout
    // without gold shows the premium one.
    case Career::ERewardPayoutType::Currencies: ShowImage(payout.Gold > 0 ? _parts.Gold : _parts.Premium); return;
    case Career::ERewardPayoutType::Car: {
        const Cars::CarInfo* car = _carsCollection ? _carsCollection->Get(payout.CarId) : nullptr;
        // Without a catalogue, a matching car or a preview part, the view stays blank as CleanUp
        // left it.
        if (!car || !_parts.CarPreview) return;
        _parts.CarPreview->gameObject()->SetActive(true);
        _parts.CarPreview->Setup(car->CarPreviewIconSprites);
        _parts.CarPreview->SetColor(payout.CarColor);
        return;
    }
    case Career::ERewardPayoutType::StoryQuest: Engine::Log::Info("not supported payout"); return;
    case Career::ERewardPayoutType::CarPart:
        if (!_partPreviews) return;
        // A non-empty id marks a preview as held, and the next CleanUp releases exactly this one.
        _partId = payout.CarPartId;
        _partPreviews->Get(_partId, showTexture);
        return;
    case Career::ERewardPayoutType::PopularityPoints: ShowImage(_parts.Likes); return;
    case Career::ERewardPayoutType::ToolSkin:
        if (!_skinPreviews) return;
        _toolSkinId = payout.ToolSkinId;
        _skinPreviews->Get(_toolSkinId, showTexture);
        return;
    case Career::ERewardPayoutType::Packs:
        // The first count above zero decides, in the order common, rare, legendary: 0 common, 2
        // rare and 1 legendary shows the rare pack.
        ShowImage(payout.CommonPacksCount > 0   ? _parts.CommonPack
                  : payout.RarePacksCount > 0   ? _parts.RarePack
                  : payout.LegendaryPacksCount > 0 ? _parts.LegendaryPack
                                                  : nullptr);
        return;
    }
    // Every handled type returns from its own case, so only another value gets here, with the view
    // already blank.
    throw Engine::ArgumentOutOfRangeException("PayoutType");
}

void RewardPayoutIconView::CleanUp()
{
    if (_parts.Image) _parts.Image->gameObject()->SetActive(false);
    if (_parts.RawImage) _parts.RawImage->gameObject()->SetActive(false);
    if (_parts.CarPreview) _parts.CarPreview->gameObject()->SetActive(false);
    // Each held preview goes back exactly once.
    if (!_partId.empty() && _partPreviews) _partPreviews->Release(_partId);
    if (!_toolSkinId.empty() && _skinPreviews) _skinPreviews->Release(_toolSkinId);
    // Emptied ids make a repeated call release nothing, which matters because both Initialize and
    // OnDisable come through here.
    _partId.clear();
    _toolSkinId.clear();
}

} // namespace UI
