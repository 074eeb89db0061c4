#pragma once
// The detailing HUD's templates instantiated on a canvas, with the container their panels are
// injected from.
#include "content/ui/DetailingHudTemplates.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/UiBuild.h"
#include "tests/support/FrameDriver.h"

#include <string>

namespace HudTesting {

class HudFixture : public Engine::Testing::FrameDriver {
protected:
    HudFixture()
    {
        container.BindInstance(bus);
        canvas = Engine::UiBuild::CanvasRoot("UI", nullptr, 0, true);
    }

    // The panel of that registration, made and woken as the UI manager makes it.
    template <typename TPanel>
    TPanel* Make(const std::string& id)
    {
        for (const UI::ManagedPanelRegistrationData& entry : Content::DetailingHudTemplates()) {
            if (entry.PanelAsset.address != id) continue;
            Engine::GameObject* root = container.InstantiateWithInjection(entry.PanelAsset, canvas->transform());
            root->SetActive(true);
            return root->GetComponent<TPanel>();
        }
        return nullptr;
    }

    Engine::SignalBus bus;
    Engine::DiContainer container;
    Engine::GameObject* canvas = nullptr;
};

} // namespace HudTesting
