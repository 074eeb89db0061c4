/*
 * Wires the cancel button to hiding the popup and the buy button to a parking upgrade, and writes
 * the upgrade price on the buy label. SetParts has to come before Awake, which subscribes to the
 * buttons it finds at that moment.
 */
#include "ui/hub/NoParkingSlotPopupPanel.h"

#include "career/parking/EUpgradeParkingResult.h"
#include "career/parking/ParkingSystem.h"
#include "core/localization/LabelLocalizationUtils.h"
#include "core/ui/LabelTextTarget.h"
#include "engine/core/Format.h"
#include "engine/di/DiContainer.h"

namespace UI {

void NoParkingSlotPopupPanel::Inject(Engine::DiContainer& container) { _parkingSystem = container.Resolve<Career::ParkingSystem>(); }

void NoParkingSlotPopupPanel::SetParts(Engine::Button* cancel, Engine::Button* buy, Engine::Label* buyLabel)
{
    _cancel = cancel;
    _buy = buy;
    _buyLabel = buyLabel;
}

void NoParkingSlotPopupPanel::Awake()
{
    if (_cancel) _cancelClick = _cancel->onClick().Add([this] { Hide(); });
    if (_buy) _buyClick = _buy->onClick().Add([this] { Buy(); });
}

// The price is read from the parking system again on each enable, so a reopened popup shows the
// current one. Inject must have run by then.
void NoParkingSlotPopupPanel::OnEnable()
{
    if (!_buyLabel) return;
    LabelTextTarget target(*_buyLabel);
    Localization::LabelLocalizationUtils::FormatLocalizedText(target, "buy_template",
                                                              Engine::Format("{0} <sprite=1>", _parkingSystem->GetUpgradePrice()));
}

void NoParkingSlotPopupPanel::Buy()
{
    // A refused purchase leaves the popup open.
    if (_parkingSystem->UpgradeParking() == Career::EUpgradeParkingResult::Success) Hide();
}

} // namespace UI
