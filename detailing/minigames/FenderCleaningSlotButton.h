#pragma once
// One hold button of the rim-holes game, over a hole of the rim: while it is held its ring
// fills and its timer runs. Presses are counted in the game's holds, so a third finger is
// refused; a button that goes away under a finger gives that press back.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/ui/PointerEvents.h"

#include <set>

namespace Core {
class VibrationsManager;
}
namespace Engine {
class UiImage;
}

namespace Detailing::Tools {

class FenderCleaningSlotHolds;

class FenderCleaningSlotButton : public Engine::Component,
                                 public Engine::IInjectable,
                                 public Engine::IPointerDownHandler,
                                 public Engine::IPointerUpHandler {
public:
    // -- authored
    Engine::Ref<Engine::UiImage> _image;
    Engine::Ref<Engine::Transform> _progressBar;
    Engine::Ref<Engine::UiImage> _progressBarFill;

    void Inject(Engine::DiContainer& container) override;
    // The count its presses go into; set by the game before the button wakes.
    void SetHolds(FenderCleaningSlotHolds* holds) { _holds = holds; }

    bool Holding() const { return _holding; }
    bool Released() const { return _released; }
    float HoldingTimer() const { return _holdingTimer; }
    void SetProgressBarFill(float fill);

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

    void OnEnable() override;
    void Update() override;
    void LateUpdate() override { _released = false; }
    void OnDisable() override;

private:
    void ShowIdle(bool idle);

    Core::VibrationsManager* _vibrationsManager = nullptr;
    FenderCleaningSlotHolds* _holds = nullptr;
    std::set<int> _fingers; // every press counted on this button, honoured or not
    int _holdingFinger = -1;
    bool _holding = false;
    bool _released = false;
    float _holdingTimer = 0.0f;
};

} // namespace Detailing::Tools
