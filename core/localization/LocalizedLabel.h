#pragma once
// Puts the text of a fixed key into a rich-text label, shaped while the language is right to left.
#include "core/localization/ALocalizedTextComponent.h"

#include <string>

namespace Localization {

class LocalizedLabel : public ALocalizedTextComponent {
public:
    const std::string& Key() const { return _key; }
    // Authored with the label, before it wakes.
    void SetKey(std::string key) { _key = std::move(key); }

protected:
    void UpdateText(ILocalizedTextTarget& label) override;

private:
    std::string _key;
};

} // namespace Localization
