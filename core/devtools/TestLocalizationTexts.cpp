/*
 * Steps one label through every localization key in each listed language, one text per wait.
 * RunTest checks the conditions and starts the coroutine, which holds the running flag from its
 * first step to its last. The language list has to be filled beforehand; an empty one ends the
 * sweep without showing a text.
 */
#include "core/devtools/TestLocalizationTexts.h"

#include "core/localization/LocalizationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"

namespace Core::DevTools {

void TestLocalizationTexts::AddAllLanguagesToTest() { LanguagesToTest = Localization::LocalizationSystem::LanguagesNames(); }

void TestLocalizationTexts::RunTest(float rate)
{
    if (!Engine::World::Current()) {
        Engine::Log::Error("Enter play mode to test!");
        return;
    }
    if (_running) {
        Engine::Log::Error("Test already running");
        return;
    }
    // The negated form refuses NaN as well as zero and negatives; the rate is a divisor later.
    if (!(rate > 0.0f)) {
        Engine::Log::Error("Localization test rate must be above 0 texts a second");
        return;
    }
    StartRoutine(Co_Sweep(rate));
}

Engine::Routine TestLocalizationTexts::Co_Sweep(float rate)
{
    _running = true;
    // A rate of 20 gives 0.05 s per text, so 100 keys in 3 languages take at least 15 s.
    const float wait = 1.0f / rate;
    // Copies: the table or the list may change while the sweep waits.
    const std::vector<std::string> languages = LanguagesToTest;
    const std::vector<std::string> keys = Localization::LocalizationSystem::Keys();
    for (const std::string& language : languages) {
        Engine::Log::Info("Localization test for language: " + language);
        for (const std::string& key : keys) {
            if (_label) _label->SetText(Localization::LocalizationSystem::Get(key, language));
            co_await Engine::WaitForSeconds(wait);
        }
    }
    _running = false;
}

} // namespace Core::DevTools
