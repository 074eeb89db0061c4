#pragma once
// Opens the consent platform's privacy settings.
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"

namespace UI {

class PrivacyPolicyButton : public Engine::Component {
public:
    void SetButton(Engine::Button* button);
    void Click();

private:
    Engine::ScopedSubscription _click;
};

} // namespace UI
