/*
 * Keeps an ordered list of keys, the text for each key and one selected index. The arrow buttons
 * go through Step, which shows the new entry and raises the change event, while an owner restoring
 * a value calls SetSelectionIndex and hears nothing back. A language change only sets the label's
 * text direction here; new texts need another Setup.
 */
#include "ui/hub/options/OptionView.h"

#include "core/localization/LabelLocalizationUtils.h"
#include "core/localization/LocalizationSystem.h"
#include "core/ui/LabelTextTarget.h"

namespace UI {

void OptionView::SetParts(Engine::Label* label, Engine::Button* previous, Engine::Button* next)
{
    _label = label;
    if (previous) _previousClick = previous->onClick().Add([this] { Previous(); });
    if (next) _nextClick = next->onClick().Add([this] { Next(); });
}

void OptionView::Setup(const std::vector<std::pair<std::string, std::string>>& names)
{
    _entries.clear();
    _names.clear();
    for (const auto& [key, text] : names) {
        _entries.push_back(key);
        // A key given twice makes two entries, but both show the later text.
        _names[key] = text;
    }
    SetSelectionIndex(0);
}

void OptionView::Setup(const std::vector<std::string>& texts)
{
    std::vector<std::pair<std::string, std::string>> names;
    for (const std::string& text : texts) names.emplace_back(text, text);
    Setup(names);
}

void OptionView::SetSelectionIndex(int index)
{
    // Stored even without a label or a matching entry; Step brings an outside value back into
    // range.
    _selectedIndex = index;
    if (!_label || index < 0 || index >= static_cast<int>(_entries.size())) return;
    LabelTextTarget target(*_label);
    Localization::LabelLocalizationUtils::SetLocalizedText(target, _names[_entries[static_cast<size_t>(index)]]);
}

void OptionView::Step(int delta)
{
    const int count = static_cast<int>(_entries.size());
    if (count == 0) return;
    // The remainder keeps its sign in C++: with 3 entries, stepping back from 0 gives -1, and
    // adding 3 makes it 2, the last entry.
    const int index = ((_selectedIndex + delta) % count + count) % count;
    SetSelectionIndex(index);
    // Raised last, so handlers already find the new index in SelectedIndex.
    _onChange.Invoke(index);
}

void OptionView::Next() { Step(1); }
void OptionView::Previous() { Step(-1); }

void OptionView::OnEnable()
{
    _languageChanged = Localization::LocalizationSystem::OnLanguageChanged().Add([this] { FollowLanguage(); });
}

void OptionView::OnDisable() { _languageChanged.Reset(); }

void OptionView::FollowLanguage()
{
    if (_label) _label->SetRightToLeft(Localization::LocalizationSystem::IsRightToLeft());
}

} // namespace UI
