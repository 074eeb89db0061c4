#pragma once
// The premium-currency shop; open while its object is active.
#include "core/ui/APanel.h"

namespace UI {

class PremiumShopPanel : public APanel {};

} // namespace UI
