#pragma once
// Puts the plain, unshaped text of a fixed key into a plain text label.
#include "core/localization/ALocalizedTextComponent.h"

#include <string>

namespace Localization {

class LocalizedText : public ALocalizedTextComponent {
public:
    std::string Key;

protected:
    void UpdateText(ILocalizedTextTarget& label) override;
};

} // namespace Localization
