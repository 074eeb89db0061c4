#pragma once
// A screen to try the consent wrapper on its own: the consents it holds, the platform's ready
// status, the declared age and a privacy button that reopens the consent dialogs.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class DiContainer;
class Label;
class Transform;
} // namespace Engine

namespace Services::Consent {

class VQJ_Consent_Sample : public Engine::Component {
public:
    static constexpr const char* SceneName = "VQJ_Consent_Sample";
    static constexpr int SortingOrder = 1050; // under the consent dialogs it opens

    // The screen as authored, under parent (none: a root object).
    static VQJ_Consent_Sample* Build(Engine::Transform* parent);
    // Opens the sample scene over the game once the boot has ended (`--consent-window sample`).
    static void OpenAfterBoot(Engine::DiContainer& container);

    // -- authored
    std::vector<std::string> consentNames;
    void SetParts(Engine::Label* consentsLabel, Engine::Label* statusLabel, Engine::Label* ageLabel, Engine::Button* privacyButton);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The consents line block: "Consent status:\n" then "{name}: {value}\n" per name.
    std::string ConsentsText() const;

private:
    void ShowConsents();
    void OnPrivacyClicked();

    Engine::Ref<Engine::Label> _consentsLabel;
    Engine::Ref<Engine::Label> _statusLabel;
    Engine::Ref<Engine::Label> _ageLabel;
    Engine::Ref<Engine::Button> _privacyButton;
    Engine::Subscription _consentsChanged;
    Engine::ScopedSubscription _privacyClicked;
};

} // namespace Services::Consent
