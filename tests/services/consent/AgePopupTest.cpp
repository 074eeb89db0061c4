/*
 * Checks the question the age popup picks for a language name, and its ties to the button, slider
 * and label it is given. For the second part the popup is shown twice, answered through its
 * controls and then destroyed, after which the same controls are used again to see that nothing
 * reaches it.
 */
#include "services/consent/AgePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Services::Consent::AgePopup;

// ChineseTraditional gets the English question and not the simplified Chinese one, like any name
// without a text of its own.
TEST(AgePopupTest, AsksInTheDeviceLanguageAndInEnglishOtherwise)
{
    struct Case {
        const char* language;
        const char* question;
    };
    const Case cases[] = {
        {"English", "What's your age?"},
        {"Polish", "Ile masz lat?"},
        {"German", "Wie alt sind Sie?"},
        {"French", "Quel âge as-tu ?"},
        {"Portuguese", "Quantos anos você tem?"},
        {"Spanish", "¿Cuántos años tienes?"},
        {"Italian", "Quanti anni hai?"},
        {"Japanese", "何歳ですか？"},
        {"Korean", "몇 살이에요?"},
        {"ChineseSimplified", "您多大年纪？"},
        {"Arabic", "كم عمرك؟"},
        {"Turkish", "Kaç yaşındasınız?"},
        {"ChineseTraditional", "What's your age?"},
        {"Russian", "What's your age?"},
        {"Unknown", "What's your age?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AgePopup::QuestionFor(c.language), c.question) << c.language;
}

class AgePopupPartsTest : public Engine::Testing::FrameDriver {
protected:
    template <typename T>
    T* Part(const char* name)
    {
        Engine::GameObject* go = Create(name);
        go->AddComponent<Engine::RectTransform>();
        return go->AddComponent<T>();
    }
};

// The parts are authored references and need not sit under the popup: a destroyed popup drops
// out of its button's and slider's listeners by itself, however often it was shown.
TEST_F(AgePopupPartsTest, DestroyedPopupIsNotCalledByItsParts)
{
    auto* confirm = Part<Engine::Button>("Confirm");
    auto* slider = Part<Engine::Slider>("Slider");
    auto* ageLabel = Part<Engine::Label>("Age");
    Engine::GameObject* popupObject = Create("AgePopup");
    popupObject->AddComponent<Engine::RectTransform>();
    auto* popup = popupObject->AddComponent<AgePopup>();
    // The first part is left null, so showing and answering must work without it.
    popup->SetParts(nullptr, confirm, slider, ageLabel);
    std::vector<int> answers;
    popup->Show(30, [&](int age) { answers.push_back(age); });
    // The second Show has to replace the first callback and leave one listener on each control.
    // Otherwise a single press would give two answers instead of the one 41.
    popup->Show(40, [&](int age) { answers.push_back(age); });
    EXPECT_EQ(confirm->onClick().Count(), 1);
    EXPECT_EQ(slider->onValueChanged().Count(), 1);
    slider->SetValue(41.0f);
    EXPECT_EQ(ageLabel->text(), "41");
    confirm->Press();
    EXPECT_EQ(answers, std::vector<int>{41});

    // The popup is gone when this call returns, without waiting for a frame. The slider's move to
    // 50 must therefore leave the label at 41.
    Engine::DestroyImmediate(popupObject);
    slider->SetValue(50.0f);
    confirm->Press();
    EXPECT_EQ(ageLabel->text(), "41");
    EXPECT_EQ(answers, std::vector<int>{41});
    EXPECT_TRUE(confirm->onClick().Empty());
    EXPECT_TRUE(slider->onValueChanged().Empty());
}

} // namespace
