#pragma once
// The boot scene as authored: the Bootstrap, and the consent wrapper on an object that
// survives scene loads, with the social and attribution start-up beside it, its age popup and
// the local consent platform's dialog. Built into the active scene before its container
// starts, so nothing wakes yet.
namespace Core::Boot {
class Bootstrap;
}
namespace Services::Consent {
class AgePopup;
class ConsentLayerDialog;
class VQJ_Usercentrics_Manager;
} // namespace Services::Consent

namespace Content {

struct BootSceneObjects {
    Core::Boot::Bootstrap* bootstrap = nullptr;
    Services::Consent::VQJ_Usercentrics_Manager* consent = nullptr;
    Services::Consent::AgePopup* agePopup = nullptr;
    Services::Consent::ConsentLayerDialog* consentDialog = nullptr;
};

BootSceneObjects BuildBootScene();

} // namespace Content
