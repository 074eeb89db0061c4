/*
 * Loads a car's base and mask textures asynchronously and shows them through one UI image. Setup
 * clears the previous car and starts a routine that hides the image, begins the two loads a frame
 * apart and fades the image in once both are done; SetBase and SetMask apply each layer as its
 * load completes. The paint colour is kept separately, so SetColor also works before the material
 * exists. CleanUp gives back the sprite and the loads, while OnDisable drops the material copy as
 * well.
 */
#include "ui/gameplay/CarPreviewIcon.h"

#include "car/CarInfo.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace UI {

int CarPreviewIcon::CarColorId()
{
    static const int id = Engine::Shader::PropertyToID("_CarColor");
    return id;
}

int CarPreviewIcon::MaskId()
{
    static const int id = Engine::Shader::PropertyToID("_Mask");
    return id;
}

void CarPreviewIcon::Setup(const Cars::CarPreviewIconSprites& sprites)
{
    // Repeating the pair already set up keeps the running load or finished picture instead of
    // restarting the fade.
    if (_sprites && _sprites->BaseAsset == sprites.BaseAsset && _sprites->MaskAsset == sprites.MaskAsset) return;
    CleanUp();
    // Stored after CleanUp, which empties _sprites; the routine reads both assets from it on later
    // frames.
    _sprites = sprites;
    StartRoutine(Co_SetupPreviews());
}

Engine::Routine CarPreviewIcon::Co_SetupPreviews()
{
    if (_image) {
        Engine::Tweens::Kill(_image.get());
        _image->SetAlpha(0.0f);
    }
    co_await Engine::NextFrame();
    Engine::Assets& assets = Engine::Assets::Of(*world());
    // The load callbacks hold this reference instead of a bare this, so one that arrives after the
    // icon is gone does nothing.
    Engine::Ref<CarPreviewIcon> self(this);
    _baseAssetHandle = assets.LoadAsync<Engine::Texture2D>(_sprites->BaseAsset);
    _baseAssetHandle.Completed([self](const Engine::AssetHandle<Engine::Texture2D>& handle) {
        if (self) self->SetBase(handle);
    });
    co_await Engine::NextFrame();
    _maskAssetHandle = assets.LoadAsync<Engine::Texture2D>(_sprites->MaskAsset);
    _maskAssetHandle.Completed([self](const Engine::AssetHandle<Engine::Texture2D>& handle) {
        if (self) self->SetMask(handle);
    });
    // Named waits: the routine's frame keeps them, not a temporary of the co_await.
    Engine::WaitUntil baseLoaded([this] { return _baseAssetHandle.IsDone(); });
    co_await baseLoaded;
    Engine::WaitUntil maskLoaded([this] { return _maskAssetHandle.IsDone(); });
    co_await maskLoaded;
    // A failed layer leaves the icon without it; the picture still fades in.
    if (_image) Engine::UiTweens::Fade(_image.get(), 1.0f, FadeSeconds);
}

void CarPreviewIcon::SetBase(const Engine::AssetHandle<Engine::Texture2D>& handle)
{
    if (!handle.Succeeded() || !_image) return;
    _carSprite = Engine::Sprite::FromTexture(handle.Result(), handle.address());
    _image->SetSprite(_carSprite);
}

void CarPreviewIcon::SetMask(const Engine::AssetHandle<Engine::Texture2D>& handle)
{
    if (!handle.Succeeded() || !_image) return;
    // The copy is made when a mask loads and none exists yet, so tinting leaves the shared
    // material untouched; a later car reuses it and only swaps the mask.
    if (!_material) {
        _material = _carPreviewIconMaterial ? std::make_shared<Engine::Material>(*_carPreviewIconMaterial)
                                            : std::make_shared<Engine::Material>("UI/CarPreviewIcon");
        _material->SetTransparent(true);
        _image->SetMaterial(_material);
        _material->SetColor(CarColorId(), _paintColor);
    }
    _material->SetTexture(MaskId(), handle.Result());
}

void CarPreviewIcon::SetColor(const Engine::Color& color)
{
    _paintColor = color;
    if (_material) _material->SetColor(CarColorId(), color);
}

void CarPreviewIcon::OnDisable()
{
    if (_material) {
        if (_image) _image->SetMaterial(nullptr);
        _material.reset();
    }
    CleanUp();
}

void CarPreviewIcon::CleanUp()
{
    if (_image) Engine::Tweens::Kill(_image.get());
    _sprites.reset();
    if (_carSprite) {
        // Clears the image only if it still shows this sprite, so a picture set elsewhere stays.
        if (_image && _image->sprite() == _carSprite) _image->SetSprite(nullptr);
        _carSprite.reset();
    }
    Engine::Assets& assets = Engine::Assets::Of(*world());
    if (_baseAssetHandle.IsValid()) assets.Release(_baseAssetHandle);
    if (_maskAssetHandle.IsValid()) assets.Release(_maskAssetHandle);
    _baseAssetHandle = {};
    _maskAssetHandle = {};
}

void CarPreviewIcon::DebugSetCarPreview(const Cars::CarInfo& carInfo) { Setup(carInfo.CarPreviewIconSprites); }

} // namespace UI
