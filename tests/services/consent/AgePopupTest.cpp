#include "services/consent/AgePopup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Services::Consent::AgePopup;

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

} // namespace
