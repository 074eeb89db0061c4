#pragma once
// A car's two-layer preview picture (base and paint mask) tinted with its paint colour. It owns
// one copy of the preview material, one sprite and the two texture loads, all released when
// another car is set up or the icon is disabled.
#include "car/CarPreviewIconSprites.h"
#include "engine/assets/AssetHandle.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

#include <memory>
#include <optional>

namespace Cars {
struct CarInfo;
} // namespace Cars

namespace UI {

class CarPreviewIcon : public Engine::Component {
public:
    static constexpr float FadeSeconds = 0.3f;
    static int CarColorId();
    static int MaskId();

    void SetImage(Engine::UiImage* image) { _image = image; }
    void SetMaterial(std::shared_ptr<Engine::Material> material) { _carPreviewIconMaterial = std::move(material); }

    void Setup(const Cars::CarPreviewIconSprites& sprites);
    void SetColor(const Engine::Color& color);
    Engine::UiImage* Image() const { return _image.get(); }
    void CleanUp();
    void DebugSetCarPreview(const Cars::CarInfo& carInfo);

    void OnDisable() override;

    // -- what it holds (tests)
    const std::shared_ptr<Engine::Material>& OwnMaterial() const { return _material; }
    const std::shared_ptr<Engine::Sprite>& CarSprite() const { return _carSprite; }
    bool HasSprites() const { return _sprites.has_value(); }

private:
    Engine::Routine Co_SetupPreviews();
    void SetBase(const Engine::AssetHandle<Engine::Texture2D>& handle);
    void SetMask(const Engine::AssetHandle<Engine::Texture2D>& handle);

    Engine::Ref<Engine::UiImage> _image;
    std::shared_ptr<Engine::Material> _carPreviewIconMaterial;
    std::shared_ptr<Engine::Material> _material;
    std::optional<Cars::CarPreviewIconSprites> _sprites;
    std::shared_ptr<Engine::Sprite> _carSprite;
    Engine::AssetHandle<Engine::Texture2D> _baseAssetHandle;
    Engine::AssetHandle<Engine::Texture2D> _maskAssetHandle;
    Engine::Color _paintColor = Engine::Color::white();
};

} // namespace UI
