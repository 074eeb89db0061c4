#pragma once
// Lets the localization helpers write into a UI label.
#include "core/localization/ILocalizedTextTarget.h"
#include "engine/ui/Label.h"

namespace UI {

class LabelTextTarget final : public Localization::ILocalizedTextTarget {
public:
    explicit LabelTextTarget(Engine::Label& label) : _label(label) {}
    void SetText(const std::string& text) override { _label.SetText(text); }
    void SetRightToLeft(bool rightToLeft) override { _label.SetRightToLeft(rightToLeft); }
    void SetFontAtlasPointFilter() override {}

private:
    Engine::Label& _label;
};

} // namespace UI
