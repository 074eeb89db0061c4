/*
 * Writes the premium delivery price from the injected settings into the label on each enable, and
 * does nothing while either of them is missing.
 */
#include "ui/hub/PremiumDeliveryPriceText.h"

#include "career/parking/GameJobDeliverySettings.h"
#include "engine/di/DiContainer.h"

#include <string>

namespace UI {

void PremiumDeliveryPriceText::Inject(Engine::DiContainer& container)
{
    _deliverySettings = container.Resolve<Career::GameJobDeliverySettings>();
}

void PremiumDeliveryPriceText::OnEnable()
{
    if (_text && _deliverySettings) _text->SetText(std::to_string(_deliverySettings->Premium.PriceInfo.Value) + " <sprite=1>");
}

} // namespace UI
