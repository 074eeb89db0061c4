#pragma once
// The label each hint shows: a localization key and an activity picture. Hints without a row
// show no label.
#include "core/catalogues/EActivityIcon.h"
#include "tutorial/ETutorial.h"

#include <optional>
#include <string>

namespace Tutorial {

struct TutorialLabelText {
    std::string Key;
    Core::Catalogues::EActivityIcon Icon;
};

class TutorialLabelTexts {
public:
    static std::optional<TutorialLabelText> Find(ETutorial tutorial);
};

} // namespace Tutorial
