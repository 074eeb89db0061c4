// The loading text as authored, in every language of the table: one line with all its dots,
// inside its box, starting where reading starts.
#include "content/ContentCatalogue.h"
#include "content/ui/LoadingScreenTemplate.h"
#include "core/localization/LocalizationSystem.h"
#include "core/ui/loading/LoadingScreen.h"
#include "engine/assets/Assets.h"
#include "engine/di/DiContainer.h"
#include "engine/text/RtlShaper.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/FrameDriver.h"

#include <algorithm>
#include <string>

namespace {

using Localization::LocalizationSystem;

// Plays the loading screen in each language and measures its label while the dots come and go. The
// selected language is state shared beyond one test, so the fixture resets LocalizationSystem both
// before and after.
class LoadingScreenLabelTest : public Engine::Testing::FrameDriver {
protected:
    LoadingScreenLabelTest() { LocalizationSystem::Reset(); }
    ~LoadingScreenLabelTest() override { LocalizationSystem::Reset(); }
};

TEST_F(LoadingScreenLabelTest, EveryTranslationFitsOnOneLineWithItsDots)
{
    Content::RegisterContent(Engine::Assets::Of(world()).catalogue());
    const std::vector<std::string> languages = LocalizationSystem::LanguagesNames();
    // Guards the loop below, which would pass without checking anything if the list were empty.
    ASSERT_GE(languages.size(), 3u);
    for (const std::string& language : languages) {
        LocalizationSystem::SetSelectedLanguage(language);
        Engine::DiContainer container;
        // Built anew after the language is set, so text and alignment come from that language.
        Engine::GameObject* go = container.InstantiateWithInjection(Content::LoadingScreenTemplate());
        auto* screen = go->GetComponent<UI::LoadingScreen>();
        Engine::Label* label = go->FindChild("Root/Band/LoadingText")->GetComponent<Engine::Label>();
        screen->TaskStarted();
        const float width = static_cast<Engine::RectTransform*>(label->transform())->rect().width;
        size_t longest = 0;
        // Eight samples half a second apart cover four seconds of the dot animation; longest keeps
        // the greatest byte length seen.
        for (int tick = 0; tick < 8; ++tick) {
            ASSERT_EQ(label->layout().Lines.size(), 1u) << language << ": " << label->text();
            EXPECT_LE(label->preferredWidth(), width) << language << ": " << label->text();
            longest = std::max(longest, label->text().size());
            StepSeconds(0.5);
        }
        const std::string full = LocalizationSystem::Get("loading") + "...";
        // Only lengths are compared. Shaping can change the number of bytes, so for a
        // right-to-left language the expected text is shaped before it is measured.
        EXPECT_EQ(longest, (LocalizationSystem::IsRightToLeft() ? Engine::RtlShaper::Shape(full) : full).size()) << "all three dots came";
        EXPECT_EQ(label->alignment(), LocalizationSystem::IsRightToLeft() ? Engine::TextAlignment::Right : Engine::TextAlignment::Left)
            << language;
        screen->TaskCompleted();
        // Removes the screen at once, so the next language starts without the old one.
        Engine::DestroyImmediate(go);
    }
}

} // namespace
