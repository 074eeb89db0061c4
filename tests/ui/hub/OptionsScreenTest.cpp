// The options screen over a running game: each option written to "settings.cfg" at once and
// read back by the next run, the selectors wrapping and following the language, the progress
// reset reaching the disk even while saving is forbidden, and the system panels.
#include "core/localization/LocalizationSystem.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/settings/GameSettingsManager.h"
#include "core/states/BuyFirstGarageAppState.h"
#include "core/states/MainAppState.h"
#include "core/ui/UIManager.h"
#include "core/ui/panels/NotificationsConsentPanel.h"
#include "engine/core/GameObject.h"
#include "engine/io/Device.h"
#include "engine/io/File.h"
#include "engine/serialize/Json.h"
#include "engine/signals/SignalBus.h"
#include "core/signals/GameSignals.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"
#include "services/platform/DesktopNativeNotifications.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GameRun.h"
#include "tests/ui/hub/HubTouch.h"
#include "ui/hub/MainPanel.h"
#include "ui/hub/options/OptionView.h"
#include "ui/hub/options/OptionsPanel.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using GameFlowTesting::GameRun;
using HubTesting::Tap;
using Localization::LocalizationSystem;

// Works the options screen by touch in a running game and compares three places after a change:
// the settings in memory, the file on disk, and what the widgets show. Start boots to the hub,
// Open reaches the screen through the bar, and TapAt presses a control by its path. Tests of
// persistence end one game and boot another from the files. The reset test also holds a ban on
// saving until the game is gone. The notification panel is shown through the UI manager instead.
class OptionsScreenTest : public Engine::Testing::FrameDriver {
protected:
    OptionsScreenTest() { Services::Consent::VQJ_Usercentrics_Manager::ResetClassState(); }
    ~OptionsScreenTest() override
    {
        run.reset();
        // The selected language is static and would leak into later tests that expect English. It
        // is set back after the game is gone.
        LocalizationSystem::SetSelectedLanguage("English");
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
        Engine::Device::ResetToDefaults();
    }

    void Start(std::shared_ptr<Persistent::GameState> save = GameFlowTesting::SaveWithGarage())
    {
        run.emplace(world(), std::move(save));
        ASSERT_TRUE(run->RunUntilIn<Core::States::MainAppState>());
        ASSERT_TRUE(HubTesting::WaitForLoadingScreen(world(), *run));
    }

    // Opens the screen with the bar's options button, as a player does.
    UI::OptionsPanel* Open()
    {
        // Returns null whenever a step fails: no bar, a button that is missing or hidden, or a
        // panel that did not open. Tests therefore need a single assertion.
        auto* ui = run->Resolve<UI::UIManager>();
        auto* bar = ui->Get<UI::MainPanel>(false);
        if (!bar) return nullptr;
        // The result is not checked here; a bar that stays hidden is caught by the
        // activeInHierarchy test below.
        world().RunUntil([&] { return bar->gameObject()->activeSelf(); }, 300);
        Engine::Transform* button = bar->transform()->Find("OptionsButton");
        if (!button || !button->gameObject()->activeInHierarchy()) return nullptr;
        Tap(world(), *button);
        // Looked up after the tap, then given half a second to open before its state is read.
        auto* panel = ui->Get<UI::OptionsPanel>(false);
        StepSeconds(0.5);
        return panel && panel->gameObject()->activeSelf() ? panel : nullptr;
    }

    Engine::Transform* Find(UI::OptionsPanel& panel, const std::string& path) { return panel.transform()->Find("Card/" + path); }
    void TapAt(UI::OptionsPanel& panel, const std::string& path)
    {
        Engine::Transform* target = Find(panel, path);
        ASSERT_NE(target, nullptr) << path;
        Tap(world(), *target);
    }

    // What the file on disk says now.
    nlohmann::ordered_json SettingsFile() const
    {
        // Reads the file anew on each call, so a result is what the disk holds at that moment. A
        // missing file gives a null value, and text that does not parse gives a discarded value
        // instead of a parse exception.
        auto text = Engine::File::ReadAllText(dataPath() + "/settings.cfg");
        return text ? nlohmann::ordered_json::parse(*text, nullptr, false) : nlohmann::ordered_json();
    }

    std::optional<GameRun> run;
};

TEST_F(OptionsScreenTest, EachSwitchFlipsItsSettingAndWritesTheFileAtOnce)
{
    Start();
    UI::OptionsPanel* panel = Open();
    ASSERT_NE(panel, nullptr) << "the bar's options button opens the screen";
    auto& settings = run->Resolve<Core::GameSettingsManager>()->Settings();
    // Pairs the name of a row on screen with the setting it switches. The names differ for sound:
    // the row is Sounds, the member is Sfx.
    const std::pair<const char*, bool Core::GameSettings::*> rows[] = {
        {"Music", &Core::GameSettings::Music}, {"Sounds", &Core::GameSettings::Sfx}, {"Vibrations", &Core::GameSettings::Vibrations}};
    // Keys as written in the file, in the same order as the rows above.
    const char* fields[] = {"Music", "Sfx", "Vibrations"};
    for (size_t i = 0; i < 3; ++i) {
        const auto& [row, member] = rows[i];
        // Expectations are built from the stored value, so the test holds whether a setting starts
        // on or off.
        const bool before = settings.*member;
        TapAt(*panel, std::string(row) + "/Switch");
        EXPECT_EQ(settings.*member, !before) << row;
        EXPECT_EQ(SettingsFile()[fields[i]], !before) << row << " is on disk at once";
        StepSeconds(0.5);
        // The knob for "on" is fully opaque when the setting is on and transparent when off. If it
        // was on before the tap, the alpha expected now is 0.
        auto* knob = Find(*panel, std::string(row) + "/Switch/OnKnob")->GetComponent<Engine::UiImage>();
        EXPECT_FLOAT_EQ(knob->color().a, before ? 0.0f : 1.0f) << row << ": the switch shows what is stored";
        // The second tap proves the way back and leaves the setting as it was found.
        TapAt(*panel, std::string(row) + "/Switch");
        EXPECT_EQ(SettingsFile()[fields[i]], before) << row;
    }
}

TEST_F(OptionsScreenTest, LanguageAndQualityWrapAroundAreSavedAndTheQualityNamesFollowTheLanguage)
{
    Start();
    UI::OptionsPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    const auto& languages = LocalizationSystem::LanguagesNames();
    ASSERT_GE(languages.size(), 3u);
    auto* language = Find(*panel, "Language/Selector")->GetComponent<UI::OptionView>();
    auto* quality = Find(*panel, "Quality/Selector")->GetComponent<UI::OptionView>();
    auto* manager = run->Resolve<Core::GameSettingsManager>();
    const int storedQuality = static_cast<int>(manager->Settings().QualitySettings);
    EXPECT_EQ(quality->SelectedIndex(), storedQuality) << "opening the screen selects what is stored";
    EXPECT_EQ(languages[static_cast<size_t>(language->SelectedIndex())], "English");

    // English is first in the list, so stepping back from index 0 has to land on the last index,
    // not on -1.
    TapAt(*panel, "Language/Selector/PreviousButton");
    EXPECT_EQ(LocalizationSystem::SelectedLanguage(), languages.back()) << "previous on the first wraps to the last";
    EXPECT_EQ(SettingsFile()["Language"], languages.back());
    TapAt(*panel, "Language/Selector/NextButton");
    EXPECT_EQ(LocalizationSystem::SelectedLanguage(), languages.front()) << "next on the last wraps to the first";

    const auto arabic = std::find(languages.begin(), languages.end(), "Arabic");
    // Must hold before the loop below, which has no frame limit: it ends because Next walks the
    // whole ring and Arabic is in it.
    ASSERT_NE(arabic, languages.end());
    while (LocalizationSystem::SelectedLanguage() != "Arabic") TapAt(*panel, "Language/Selector/NextButton");
    EXPECT_EQ(SettingsFile()["Language"], "Arabic");
    // The quality label has to turn right to left as well, though it was the language selector
    // that was tapped.
    auto* qualityLabel = Find(*panel, "Quality/Selector/Selected")->GetComponent<Engine::Label>();
    EXPECT_TRUE(qualityLabel->isRightToLeft());
    EXPECT_TRUE(Find(*panel, "Language/Selector/Selected")->GetComponent<Engine::Label>()->isRightToLeft());
    // The quality names change with the language, but the selected index must survive that.
    EXPECT_EQ(quality->SelectedIndex(), storedQuality) << "a language change keeps the quality";

    // Three levels in a ring: stored 1 gives 2, stored 2 wraps to 0. The same number indexes the
    // names, is stored in the file and casts to the enum.
    const int next = (storedQuality + 1) % 3;
    TapAt(*panel, "Quality/Selector/NextButton");
    const char* names[] = {"Low", "Medium", "High"};
    EXPECT_TRUE(log().Contains(std::string("New quality settings: ") + names[next]));
    EXPECT_EQ(SettingsFile()["QualitySettings"], next);
    EXPECT_EQ(manager->Settings().QualitySettings, static_cast<Core::EQualitySettings>(next));
}

TEST_F(OptionsScreenTest, SavedOptionsAreWhatTheNextRunStartsWith)
{
    {
        // This world and game live in an inner scope, so both are gone before the next boot and
        // only the files carry over.
        Engine::World first;
        first.CreateScene("Test").Start();
        GameRun game(first, GameFlowTesting::SaveWithGarage());
        first.RunUntil([&] { return game.IsIn<Core::States::MainAppState>(); }, 900);
        auto* manager = game.Resolve<Core::GameSettingsManager>();
        manager->Settings().Music = false;
        manager->Settings().Vibrations = false;
        manager->Settings().QualitySettings = Core::EQualitySettings::High;
        manager->Settings().Language = "German";
        // The fields were set directly, without the screen, so the write has to be asked for.
        manager->Save();
    }
    Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
    // A null save makes the game load from disk.
    Start(nullptr);
    const Core::GameSettings& settings = run->Resolve<Core::GameSettingsManager>()->Settings();
    EXPECT_FALSE(settings.Music);
    // The one switch the first run left alone; it must come back on, not be lost with the others.
    EXPECT_TRUE(settings.Sfx);
    EXPECT_FALSE(settings.Vibrations);
    EXPECT_EQ(settings.QualitySettings, Core::EQualitySettings::High);
    EXPECT_EQ(LocalizationSystem::SelectedLanguage(), "German") << "the stored language is selected at boot";
}

TEST_F(OptionsScreenTest, AResetWritesAFreshSaveAtOnceEvenWhileSavingIsForbiddenAndRestartsAsANewPlayer)
{
    auto save = GameFlowTesting::SaveWithGarage();
    // A marker amount that a fresh save is not expected to have, used to tell old progress from
    // new.
    save->Wallet.Gold = 4321;
    Start(save);
    auto* persistent = run->Resolve<Persistent::IPersistentManager>();
    // Puts the old progress on disk first, so the final check fails if the reset leaves the file
    // untouched.
    persistent->ForceSave<Persistent::GameState>();
    auto* manager = run->Resolve<Core::GameSettingsManager>();
    manager->Settings().Language = "German";
    manager->Save();
    UI::OptionsPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Saving stays forbidden (as during the tutorial) until the game is gone: only a write made
    // by the reset itself can reach the disk.
    std::optional<Persistent::SavingForbid> forbid(persistent->ForbidSaving<Persistent::GameState>());
    TapAt(*panel, "ResetProgressButton");
    EXPECT_TRUE(log().Contains("Reset Progress"));
    // The game boots again: until its main scene is back there is no state to ask.
    ASSERT_TRUE(world().RunUntil([&] { return run->game().mainContainer() && run->IsIn<Core::States::BuyFirstGarageAppState>(); }, 1500))
        << "a new player is sent to buy a first garage";
    // The GameRun object outlives the reset; the game inside it has booted again, so this reads
    // the new state.
    EXPECT_NE(run->Save().Wallet.Gold, 4321);
    EXPECT_EQ(SettingsFile()["Language"], "German") << "the settings are not reset";

    // What is on disk is the fresh save: a run from the files starts as a new player too.
    run.reset();
    // Released after the game has ended. Any earlier, an ordinary save could reach the disk and
    // hide a reset that wrote nothing itself.
    forbid.reset();
    Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
    Engine::World again;
    again.CreateScene("Test").Start();
    GameRun fromDisk(again, nullptr);
    ASSERT_TRUE(again.RunUntil([&] { return fromDisk.IsIn<Core::States::BuyFirstGarageAppState>(); }, 1500));
    EXPECT_NE(fromDisk.Save().Wallet.Gold, 4321);
    // Read by a separate game from the files, so it describes the saved state, not what the reset
    // left in memory.
    EXPECT_TRUE(fromDisk.Save().Garages->OwnedGarages->empty());
}

TEST_F(OptionsScreenTest, TheNotificationsPanelAsksOncePerShowingThenReschedulesAndCloses)
{
    Start();
    auto* ui = run->Resolve<UI::UIManager>();
    // Cast to the desktop type because its request counter is what the test measures.
    auto* notifications = dynamic_cast<Services::DesktopNativeNotifications*>(run->Resolve<Services::INativeNotifications>());
    ASSERT_NE(notifications, nullptr);
    int responded = 0;
    run->Resolve<Engine::SignalBus>()->Subscribe<Core::Signals::NotificationsPermissionRequestRespondedSignal>([&] { ++responded; });
    // Requests made during the boot are subtracted, so the checks count just those from the panel.
    const int before = notifications->permissionRequests();
    auto* panel = ui->Show<UI::NotificationsConsentPanel>();
    ASSERT_NE(panel, nullptr);
    Step(2);
    Engine::Button* allow = panel->transform()->Find("Card/AllowButton")->GetComponent<Engine::Button>();
    allow->Press();
    // Pressed again before a frame passes, while the panel has not had time to close; its own flag
    // must swallow the second press.
    allow->Press();
    Step(3);
    EXPECT_EQ(notifications->permissionRequests(), before + 1) << "two taps, one request";
    EXPECT_EQ(responded, 1);
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "answered, the panel closes";

    // Showing the same panel object again has to clear that flag, or a player who comes back could
    // not answer.
    ui->Show<UI::NotificationsConsentPanel>();
    EXPECT_FALSE(panel->Requested()) << "each showing allows one request";
    // Calls the request without the button: one more is allowed for this showing, which makes two
    // in total.
    panel->AskForConsent();
    Step(3);
    EXPECT_EQ(notifications->permissionRequests(), before + 2);
}

} // namespace
