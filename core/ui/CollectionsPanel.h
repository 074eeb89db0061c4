/*
 * Holds which half of the collections screen is chosen and runs a one-time callback on hiding.
 */
#pragma once
// The collections screen (achievements and cars). It runs its hide action, once, when hidden.
#include "core/ui/CanvasGroupFadeInOutPanel.h"
#include "core/ui/CollectionsContentCars.h"

#include <functional>

namespace UI {

class CollectionsPanel : public CanvasGroupFadeInOutPanel {
public:
    enum class ECategory {
        Achievements = 0,
        Cars = 1,
    };

    void SetCategory(ECategory category) { _category = category; }
    ECategory Category() const { return _category; }
    CollectionsContentCars& CarsContent() { return _cars; }
    void SetHideAction(std::function<void()> action) { _hideAction = std::move(action); }

    void Hide() override
    {
        // With a canvas group this only starts the fade, so the action below runs while the panel
        // is still active.
        CanvasGroupFadeInOutPanel::Hide();
        // Taken out and cleared before the call, so an action that hides the panel again or sets a
        // new action is not run twice or lost.
        auto action = std::move(_hideAction);
        _hideAction = nullptr;
        if (action) action();
    }

private:
    ECategory _category = ECategory::Achievements;
    CollectionsContentCars _cars;
    std::function<void()> _hideAction;
};

} // namespace UI
