#include "core/save/StringEncryptionHelper.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Persistent::StringEncryptionHelper;

bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }
bool IsHigh(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

TEST(StringEncryptionHelper, KeyKeepsEveryUnitInItsClass)
{
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        const char32_t scrambled = unit ^ StringEncryptionHelper::Key;
        ASSERT_EQ(IsSurrogate(scrambled), IsSurrogate(unit)) << std::hex << static_cast<unsigned>(unit);
        if (IsSurrogate(unit)) {
            ASSERT_EQ(IsHigh(scrambled), IsHigh(unit)) << std::hex << static_cast<unsigned>(unit);
        }
    }
    EXPECT_NE(StringEncryptionHelper::Key, 0);
}

TEST(StringEncryptionHelper, ScrambledTextStartsWithTheMarkerAndComesBack)
{
    for (const std::string& text : {std::string(), std::string("{\n    \"Gold\": 100\n}"),
                                   std::string("Ünïcødé \xD0\x96 \xE2\x82\xAC \xF0\x9F\x9A\x97 end"),
                                   std::string(1, '\0') + "nul"}) {
        const std::string scrambled = StringEncryptionHelper::Encrypt(text);
        ASSERT_EQ(scrambled.rfind("vq_", 0), 0u);
        if (!text.empty()) {
            EXPECT_EQ(scrambled.find(text), std::string::npos);
        }
        EXPECT_EQ(StringEncryptionHelper::Decrypt(scrambled), text);
    }
}

TEST(StringEncryptionHelper, EveryUnitIsCombinedWithTheKey)
{
    const std::string scrambled = StringEncryptionHelper::Encrypt("A");
    const std::u16string units = StringEncryptionHelper::ToUtf16(scrambled).value();
    EXPECT_EQ(units, (std::u16string{u'v', u'q', u'_', char16_t(u'A' ^ StringEncryptionHelper::Key)}));
}

TEST(StringEncryptionHelper, DecryptDropsThreeUnitsUnlookedAtAndRefusesWhatItCannotRead)
{
    const std::string body = StringEncryptionHelper::Encrypt("{}").substr(3);
    EXPECT_EQ(StringEncryptionHelper::Decrypt("abc" + body), "{}");
    EXPECT_EQ(StringEncryptionHelper::Decrypt("\xC3\xA9\xC3\xA9\xC3\xA9" + body), "{}") << "units, not bytes";
    EXPECT_EQ(StringEncryptionHelper::Decrypt("vq_"), "");
    EXPECT_EQ(StringEncryptionHelper::Decrypt("vq"), std::nullopt);
    EXPECT_EQ(StringEncryptionHelper::Decrypt(""), std::nullopt);
    EXPECT_EQ(StringEncryptionHelper::Decrypt("vq_\xFF"), std::nullopt);
    EXPECT_EQ(StringEncryptionHelper::Decrypt("vq_\xED\xA0\x80"), std::nullopt) << "encoded surrogate";
    EXPECT_EQ(StringEncryptionHelper::Decrypt("vq_\xC0\xAF"), std::nullopt) << "overlong form";
}

} // namespace
