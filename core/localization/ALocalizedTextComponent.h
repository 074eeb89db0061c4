#pragma once
// Shared life of the label components: find the label on the own object when none was set (a
// UI label there is bound through a LabelTextTarget), fill it when enabled, follow language changes while enabled, point-filter the font on start.
#include "core/localization/ILocalizedTextTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"

#include <type_traits>

namespace Engine {
class Label;
}

namespace Localization {

class ALocalizedTextComponent : public Engine::Component {
public:
    // The label to fill: a component on some object that implements ILocalizedTextTarget.
    template <typename Label>
        requires std::is_base_of_v<Engine::Component, Label> && std::is_base_of_v<ILocalizedTextTarget, Label>
    void SetLabel(Label* label)
    {
        _textOwner = label;
        _text = label;
    }
    // A UI label, through the LabelTextTarget on its object (added when missing).
    void SetLabel(Engine::Label* label);
    ILocalizedTextTarget* Label() const { return _textOwner ? _text : nullptr; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

protected:
    // Writes the key's text into the label (which is there).
    virtual void UpdateText(ILocalizedTextTarget& label) = 0;

private:
    void FindLabel();
    void Refresh();

    Engine::Ref<Engine::Component> _textOwner;
    ILocalizedTextTarget* _text = nullptr;
    Engine::ScopedSubscription _languageChanged;
};

} // namespace Localization
