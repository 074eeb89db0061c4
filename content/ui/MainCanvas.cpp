/*
 * Assembles the scene's interface and returns the manager that runs it. The main canvas gets the
 * resources bar, the manager component and the particle and detailing controls, while reward
 * popups live on a second root canvas. Panels built through templates are first gathered into one
 * list and handed to the manager in a single call. The two roots are tied together by passing the
 * rewards manager to the UI manager before the function returns.
 */
#include "content/ui/MainCanvas.h"

#include "content/ui/ConfirmAppExitPanelTemplate.h"
#include "content/ui/DetailingHudTemplates.h"
#include "content/ui/GamePanelTemplates.h"
#include "content/ui/HubPanelTemplates.h"
#include "content/ui/JobCompletedTemplates.h"
#include "content/ui/OptionsTemplates.h"
#include "content/ui/ResourcesPanelTemplate.h"
#include "content/ui/ScratchPaintTemplates.h"
#include "content/ui/RewardPopupTemplates.h"
#include "engine/ui/UiBuild.h"
#include "content/ui/UiParticlesBuild.h"
#include "core/ui/BackButtonExitApp.h"
#include "core/ui/UIManager.h"
#include "core/ui/panels/ConfirmAppExitPanel.h"
#include "core/ui/rewards/RewardsPopupsManager.h"
#include "engine/core/TypeName.h"

namespace Content {

using namespace Engine::UiBuild;

UI::UIManager* BuildMainCanvas()
{
    Engine::GameObject* canvas = CanvasRoot("UI", nullptr, 0, true);
    // Static panels: the manager's direct children.
    ResourcesPanelTemplate().build(canvas->transform());
    auto* manager = canvas->AddComponent<UI::UIManager>();
    std::vector<UI::ManagedPanelRegistrationData> panels{{ConfirmAppExitPanelTemplate(), Engine::TypeName<UI::ConfirmAppExitPanel>()}};
    // These loops move entries out of the vectors the template functions return, which avoids
    // copying the templates. A new group of panels has to be added before the list is handed over
    // below.
    for (UI::ManagedPanelRegistrationData& panel : GamePanelTemplates()) panels.push_back(std::move(panel));
    for (UI::ManagedPanelRegistrationData& panel : HubPanelTemplates()) panels.push_back(std::move(panel));
    for (UI::ManagedPanelRegistrationData& panel : JobCompletedTemplates()) panels.push_back(std::move(panel));
    for (UI::ManagedPanelRegistrationData& panel : DetailingHudTemplates()) panels.push_back(std::move(panel));
    for (UI::ManagedPanelRegistrationData& panel : OptionsTemplates()) panels.push_back(std::move(panel));
    for (UI::ManagedPanelRegistrationData& panel : ScratchPaintTemplates()) panels.push_back(std::move(panel));
    // The list is given away here, so it must not be read or extended afterwards.
    manager->SetPanelsToRegister(std::move(panels));
    BuildParticlesUI2d(canvas->transform());
    BuildParticlesOverUI(canvas->transform());
    BuildDetailingControls(canvas->transform());

    Engine::GameObject* popups = CanvasRoot("RewardPopups", nullptr, 500, true);
    Rect(popups)->Stretch();
    auto* rewards = popups->AddComponent<UI::RewardsPopupsManager>();
    rewards->SetGenericPayoutPopupTemplate(GenericPayoutPopupTemplate());
    rewards->SetCarPartRewardPopupTemplate(GenericPayoutPopupTemplate());
    // The two components sit on separate root objects, so the link between them is made by hand.
    manager->SetRewardsPopupsManager(rewards);

    Engine::GameObject::Create("BackButtonExitApp")->AddComponent<UI::BackButtonExitApp>();
    return manager;
}

} // namespace Content
