/*
 * Creates the paintable texture of a mask, finds out how much of it the mesh can reach and hooks
 * it up to the ratio calculator. The reach is found by painting the whole mesh white and counting
 * the texels that took the paint. From registration on, measurements arrive through a callback
 * that writes the shares into the MaskInfo. The painter is shared and stays aimed at one mask
 * while a set-up waits for its frame, so set-ups using the same painter must run one after
 * another.
 */
#include "car/masks/MasksCreationUtils.h"

#include "car/coverage/CarPaintableMaskRatioCalculator.h"
#include "car/masks/MaskInfo.h"
#include "car/masks/TextureUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/SpherePainter.h"

namespace Cars::Masks {

Engine::Routine MasksCreationUtils::Co_CreateMask(std::shared_ptr<MaskInfo> maskInfo, Engine::PaintableMesh& paintable,
                                                  int textureWidth, int textureHeight, std::string materialSlotName,
                                                  int materialIndex)
{
    CreateMask(*maskInfo, paintable, textureWidth, textureHeight, std::move(materialSlotName), materialIndex,
               Engine::Color(0.0f, 0.0f, 0.0f, 1.0f), Engine::PaintableUv::First);
    // Nothing is awaited here; the co_return makes this a coroutine, so callers can treat it like
    // the steps that do wait.
    co_return;
}

Engine::Routine MasksCreationUtils::Co_CreateMask(std::shared_ptr<MaskInfo> maskInfo, Engine::PaintableMesh& paintable,
                                                  int textureWidth, int textureHeight, std::string materialSlotName,
                                                  int materialIndex, Engine::Color color, Engine::PaintableUv coord)
{
    CreateMask(*maskInfo, paintable, textureWidth, textureHeight, std::move(materialSlotName), materialIndex, color, coord);
    co_return;
}

void MasksCreationUtils::CreateMask(MaskInfo& maskInfo, Engine::PaintableMesh& paintable, int textureWidth,
                                    int textureHeight, std::string materialSlotName, int materialIndex,
                                    const Engine::Color& color, Engine::PaintableUv coord)
{
    Engine::Transform* target = maskInfo.Target.get();
    // Without a target, Texture stays unset, and the painting Co_InitializeMask later stops on
    // that with an error of its own.
    if (target == nullptr) {
        Engine::Log::Error("A mask needs a target to be created on", paintable.name());
        return;
    }
    auto* texture = target->gameObject()->AddComponent<Engine::PaintableTexture>();
    texture->Slot = {materialIndex, std::move(materialSlotName)};
    // The set-up fills are sent with this same group.
    texture->Group = maskInfo.PaintGroup;
    texture->Width = textureWidth;
    texture->Height = textureHeight;
    texture->ClearColor = color;
    texture->Coord = coord;
    texture->Format = Engine::PaintableFormat::RGBA32;
    texture->UndoRedo = false;
    texture->MipMaps = false;
    maskInfo.Texture = texture;
    // Registered last, when all the settings of the texture are in place.
    paintable.Register(texture);
}

void MasksCreationUtils::Register(const std::shared_ptr<MaskInfo>& maskInfo,
                                  Coverage::CarPaintableMaskRatioCalculator& carPaintableMaskRatioCalculator)
{
    // The owner may be gone before a measurement lands: the callback then does nothing.
    std::weak_ptr<MaskInfo> weak = maskInfo;
    // The texture is the key of the registration, and ShutdownMask needs the same one to undo it.
    carPaintableMaskRatioCalculator.Register(maskInfo->Texture.get(),
                                             [weak](Engine::PaintableTexture&, const Coverage::Ratios& ratios) {
                                                 auto mask = weak.lock();
                                                 if (!mask)
                                                     return;
                                                 mask->RatioR = ratios.RatioR;
                                                 mask->RatioG = ratios.RatioG;
                                                 mask->RatioB = ratios.RatioB;
                                                 mask->RatioA = ratios.RatioA;
                                                 // Tells the owner that the shares are now measured
                                                 // values and not the initial zeros.
                                                 mask->CalculationsActive = true;
                                             });
}

Engine::Routine MasksCreationUtils::Co_InitializeMask(
    std::shared_ptr<MaskInfo> maskInfo, Coverage::CarPaintableMaskRatioCalculator& carPaintableMaskRatioCalculator)
{
    Register(maskInfo, carPaintableMaskRatioCalculator);
    // Nothing is painted, so the whole texture counts as reachable: a RatioR of 0.4 stays 0.4 when
    // divided by this.
    maskInfo->MaxRatio = 1.0f;
    co_await Engine::NextFrame();
}

void MasksCreationUtils::PaintWhole(Engine::SpherePainter& paintSphere, const Engine::Color& color, int group,
                                    const Engine::Transform& target)
{
    // These settings remain on the painter after the hit, so its next user has to set its own.
    paintSphere.SetColor(color);
    paintSphere.SetRadius(FillRadius);
    paintSphere.SetOpacity(1.0f);
    paintSphere.SetGroup(group);
    // With a radius this large the target's position hardly matters, and no rotation is needed.
    paintSphere.HandleHitPoint(false, 1, 1.0f, 1, target.position(), Engine::Quaternion::identity());
}

Engine::Routine MasksCreationUtils::Co_InitializeMask(
    std::shared_ptr<MaskInfo> maskInfo, Coverage::CarPaintableMaskRatioCalculator& carPaintableMaskRatioCalculator,
    Engine::SpherePainter& paintSphere, bool leaveMaskClear)
{
    // Both may go with their scene while this waits a frame.
    Engine::Ref<Engine::SpherePainter> painter = &paintSphere;
    const Engine::Ref<Coverage::CarPaintableMaskRatioCalculator> calculator = &carPaintableMaskRatioCalculator;
    Engine::PaintableTexture* texture = maskInfo->Texture.get();
    Engine::Transform* target = maskInfo->Target.get();
    if (texture == nullptr || target == nullptr) {
        Engine::Log::Error("A mask that was not created cannot be initialised", paintSphere.name());
        co_return;
    }
    // Confines the fills to this texture, so that other masks on the car keep their paint.
    painter->SetTargetTexture(texture);
    PaintWhole(*painter, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f), maskInfo->PaintGroup, *target);
    // The copy below has to contain the fill, so it is taken a frame after the hit.
    co_await Engine::NextFrame();

    // Any of these may have gone during the wait; the mask then stays unregistered and MaxRatio
    // keeps its old value.
    if (!maskInfo->Texture || !painter || !maskInfo->Target)
        co_return;
    {
        const std::unique_ptr<Engine::Texture2D> copy = maskInfo->Texture->GetReadableCopy();
        // Every second texel is sampled and counts when R, G and B are each 64 or more. If 600 of
        // 1000 samples pass, MaxRatio is 0.6. Texels off the mesh keep the clear colour, so a
        // bright clear colour would count them as reached.
        maskInfo->MaxRatio = TextureUtils::GetMaskRatio(*copy, 64, 2);
    }
    if (leaveMaskClear) {
        // Paints black over the same area, so R, G and B return to 0 there while alpha stays 1.
        PaintWhole(*painter, Engine::Color(0.0f, 0.0f, 0.0f, 1.0f), maskInfo->PaintGroup, *maskInfo->Target);
        co_await Engine::NextFrame();
        if (!maskInfo->Texture || !painter)
            co_return;
    }
    // Releases the painter, or its later hits would still go to this mask alone.
    painter->SetTargetTexture(nullptr);
    // Registering after the fills means MaxRatio is known before the first measurement arrives.
    if (calculator)
        Register(maskInfo, *calculator);
}

void MasksCreationUtils::ShutdownMask(const MaskInfo& maskInfo,
                                      Coverage::CarPaintableMaskRatioCalculator& carPaintableMaskRatioCalculator)
{
    carPaintableMaskRatioCalculator.Unregister(maskInfo.Texture.get());
}

} // namespace Cars::Masks
