#pragma once
// The scratch stage: one scratch of the car, chosen at random, is revealed with the lamp; the
// player then picks the car's colour among three alike and paints over the scratch with a brush
// whose paint runs out (a refill costs 50 gold or a video). Once half of it is covered a done
// button asks to finish, go on or start again for a video; the client's mood follows the brush
// speed and fills the fame bar.
#include "detailing/stages/AElementDetailingState.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "ui/gameplay/DonePanel.h"
#include "ui/gameplay/RefillPaintPopupPanel.h"

#include <vector>

namespace Cars::CarElements {
class CarPaintScratch;
}
namespace Career {
class IWalletService;
}
namespace Services {
class IAdsManager;
}
namespace UI {
class RemoveScratchesPanel;
}

namespace Detailing::DetailingStates {

class RemoveScratchesState : public AElementDetailingState {
public:
    enum class EStage { Reveal = 0, SelectColor = 1, Paint = 2, AskIfDone = 3, Completed = 4 };
    static constexpr int RefillPriceGold = 50;
    static constexpr float CompleteCheckSeconds = 1.0f;

    // A curve as (x, y) keys in rising x, read linearly between them and flat beyond.
    using Curve = std::vector<Engine::Vector2>;
    struct Palette {
        int CorrectIndex = 0;
        std::vector<Engine::Color> Colors;
    };

    // -- authored (scene settings)
    void SetMood(Curve happinessChangeCurve, Engine::Vector2 minMaxViewportSpeed, Curve fameGainByHappiness,
                 float startFameProgressCorrectColor);

    void Inject(Engine::DiContainer& container) override;
    void OnEnterState(Core::FSM::IState* previous) override;
    void OnLeaveState(Core::FSM::IState* next) override;
    void OnUpdate() override;
    void Skip() override;

    void StartRemovingScratch(int index);
    void PrepareStage();
    void OnStageCompleted();
    static Palette GetPalette(const Engine::Color& color);
    void RestartCurrentScratch();
    void FindHelper();
    static float Evaluate(const Curve& curve, float x);

    // -- read by tests and the scripted player
    EStage Stage() const { return _stage; }
    int Current() const { return _current; }
    Cars::CarElements::CarPaintScratch* CurrentScratch() const;
    float ClientHappiness() const { return _clientHappiness; }
    float FameProgress() const { return _fameProgress; }
    bool DoneButtonShowed() const { return _doneButtonShowed; }
    bool RefillPopupVisible() const { return _refillPopupVisible; }
    float CurrentScratchMaxRatio() const { return _currentScratchMaxRatio; }

private:
    Engine::Routine Co_ReadRatioAndMoveToNextStage();
    void OnColorSelected(const Engine::Color& color, bool correct);
    void OnDoneRespond(UI::DonePanel::ERespond respond);
    void OnRefillRespond(UI::ERefillPopupRespond respond);
    void Refilled();
    void UpdatePaint();
    UI::RemoveScratchesPanel* ShowScratchesPanel();
    void HidePanel(const std::string& id);
    // Runs `onSuccess` once a rewarded ad has completed; `onFailure` when it could not start or
    // did not complete.
    void WithRewardedAd(std::function<void()> onSuccess, std::function<void()> onFailure = {});

    EStage _stage = EStage::Reveal;
    std::vector<Cars::CarElements::CarPaintScratch*> _scratches;
    int _current = 0;
    float _clientHappiness = 1.0f;
    float _fameProgress = 0.0f;
    float _completeCheckTimer = 0.0f;
    Engine::Color _paintColor;
    bool _doneButtonShowed = false;
    bool _refillPopupVisible = false;
    float _currentScratchMaxRatio = -1.0f;
    Curve _happinessChangeCurve{{0.0f, -0.15f}, {0.3f, 0.05f}, {0.7f, 0.05f}, {1.0f, -0.3f}};
    Engine::Vector2 _minMaxViewportSpeed{0.001f, 0.02f};
    Curve _fameGainByHappiness{{0.0f, 0.0f}, {1.0f, 0.25f}};
    float _startFameProgressCorrectColor = 0.2f;
    Cameras::VirtualCameraCleaningCarElement* _virtualCameraCleaningCarElement = nullptr;
    Services::IAdsManager* _adsManager = nullptr;
    Career::IWalletService* _wallet = nullptr;
};

} // namespace Detailing::DetailingStates
