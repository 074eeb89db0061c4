#pragma once
// The job-completed screen: the finished car, the experience earned and the three delivery
// cards (free, for a rewarded ad, for premium currency). Pressing a card reports its kind.
#include "career/jobs/EJobPriceType.h"
#include "core/ui/APanel.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/hub/JobCompletedLevelWidget.h"

#include <vector>

namespace Career {
class GameJob;
} // namespace Career

namespace UI {

class JobCompletedPanel : public APanel {
public:
    struct Parts {
        Engine::Label* CarName = nullptr;
        Engine::Label* Exp = nullptr;
        Engine::Label* Hint = nullptr;
        JobCompletedLevelWidget* LevelWidget = nullptr;
        Engine::Button* FreeCard = nullptr;
        Engine::Button* VideoCard = nullptr;
        Engine::Button* PremiumCard = nullptr;
    };
    void SetParts(Parts parts);

    void Initialize(const Career::GameJob& job);
    JobCompletedLevelWidget* LevelWidget() const { return _parts.LevelWidget; }
    Engine::EventSink<Career::EJobPriceType> OnDeliveryRequested() { return _onDeliveryRequested; }
    // Counts the experience up; ends when the count has landed.
    Engine::Routine Co_AnimateExp(int exp);
    Engine::Routine Co_ShowContinueButton();

    // The card of a delivery kind (for taps in tests and the tutorial).
    Engine::Button* Card(Career::EJobPriceType type) const;

private:
    Parts _parts;
    Engine::Event<Career::EJobPriceType> _onDeliveryRequested;
    std::vector<Engine::ScopedSubscription> _cardSubscriptions;
};

} // namespace UI
