/*
 * Passes a click to the consent manager's shared instance, or logs an error with this component's
 * name when there is none.
 */
#include "ui/hub/options/PrivacyPolicyButton.h"

#include "engine/core/Log.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"

namespace UI {

void PrivacyPolicyButton::SetButton(Engine::Button* button)
{
    if (button) _click = button->onClick().Add([this] { Click(); });
}

void PrivacyPolicyButton::Click()
{
    if (auto* consent = Services::Consent::VQJ_Usercentrics_Manager::Instance())
        consent->ShowPrivacy();
    else
        Engine::Log::Error("The consent platform is not started: no privacy settings to show", name());
}

} // namespace UI
