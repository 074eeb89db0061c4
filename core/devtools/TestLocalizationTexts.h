#pragma once
// Developer tool: sweeps every text of the localization table through one label, language by
// language, at a given rate, so overflowing or missing texts show on screen.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"

#include <string>
#include <vector>

namespace Core::DevTools {

class TestLocalizationTexts : public Engine::Component {
public:
    std::vector<std::string> LanguagesToTest;

    void SetLabel(Engine::Label* label) { _label = label; }
    void AddAllLanguagesToTest();
    // rate: texts a second.
    void RunTest(float rate);
    bool running() const { return _running; }

private:
    Engine::Routine Co_Sweep(float rate);

    Engine::Ref<Engine::Label> _label;
    bool _running = false;
};

} // namespace Core::DevTools
