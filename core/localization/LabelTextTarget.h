#pragma once
// Lets the localization components write into an engine UI label: place it on the label's
// object (before the localized component), and it forwards text, the right-to-left flag and
// the atlas filter to the Label there.
#include "core/localization/ILocalizedTextTarget.h"
#include "engine/core/Component.h"

namespace Engine {
class Label;
}

namespace Localization {

class LabelTextTarget : public Engine::Component, public ILocalizedTextTarget {
public:
    void SetText(const std::string& text) override;
    void SetRightToLeft(bool rightToLeft) override;
    void SetFontAtlasPointFilter() override;

private:
    // The label on this object; logs an error when there is none.
    Engine::Label* label() const;
};

} // namespace Localization
