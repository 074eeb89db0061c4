#pragma once
// One delivery choice of the job-completed screen: the gold it pays and how long the car takes.
#include "career/jobs/EJobPriceType.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Career {
struct GameJobDeliverySettings;
} // namespace Career

namespace UI {

class DeliveryCard : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void SetParts(Career::EJobPriceType deliveryType, Engine::Button* button, Engine::Label* rewardGold, Engine::Label* duration);

    void Initialize(int goldReward);
    Engine::Button* Button() const { return _button.get(); }
    Career::EJobPriceType DeliveryType() const { return _deliveryType; }

private:
    Engine::Ref<Engine::Label> _rewardGoldText;
    Engine::Ref<Engine::Label> _durationText;
    Career::EJobPriceType _deliveryType = Career::EJobPriceType::Gold;
    Engine::Ref<Engine::Button> _button;
    const Career::GameJobDeliverySettings* _gameJobDeliverySettings = nullptr;
};

} // namespace UI
