#pragma once
// A cyclic selector: one entry shown, stepped through by its two arrow buttons.
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace UI {

class OptionView : public Engine::Component {
public:
    void SetParts(Engine::Label* label, Engine::Button* previous, Engine::Button* next);

    // Entries in the given order, each shown as its paired text; selects the first entry.
    void Setup(const std::vector<std::pair<std::string, std::string>>& names);
    // Entries shown as themselves; selects the first entry.
    void Setup(const std::vector<std::string>& texts);
    // Shows the entry at index; raises nothing.
    void SetSelectionIndex(int index);
    void Next();
    void Previous();

    int SelectedIndex() const { return _selectedIndex; }
    const std::vector<std::string>& Entries() const { return _entries; }
    Engine::EventSink<int> OnChange() { return _onChange; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Step(int delta);
    void FollowLanguage();

    Engine::Ref<Engine::Label> _label;
    std::vector<std::string> _entries;
    std::map<std::string, std::string> _names;
    int _selectedIndex = 0;
    Engine::Event<int> _onChange;
    Engine::ScopedSubscription _previousClick;
    Engine::ScopedSubscription _nextClick;
    Engine::ScopedSubscription _languageChanged;
};

} // namespace UI
