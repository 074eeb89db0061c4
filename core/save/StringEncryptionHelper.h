#pragma once
// Scrambles save text: the marker "vq_" followed by the text with every UTF-16 unit combined
// with Key by exclusive-or. The same key scrambles and unscrambles. An obfuscation, not a
// protection: the key ships with the game.
#include <optional>
#include <string>
#include <string_view>

namespace Persistent {

class StringEncryptionHelper {
public:
    // Below 0x400, so the exclusive-or keeps every unit in its class: plain units stay plain,
    // high surrogates stay high and low stay low. Scrambled text therefore is valid UTF-16 and
    // can always be written as UTF-8.
    static constexpr char16_t Key = 0x02A7;
    static constexpr std::string_view Marker = "vq_";
    static constexpr std::size_t MarkerUnits = 3;

    // Text that is not valid UTF-8 has its bad bytes replaced by U+FFFD first.
    static std::string Encrypt(std::string_view text);
    // The same into out, replacing what it held but keeping its room (saves are written often).
    static void EncryptInto(std::string_view text, std::string& out);
    // Drops the first three units unlooked-at and unscrambles the rest. None when the text is
    // shorter than the marker or is not valid UTF-8 before or after unscrambling.
    static std::optional<std::string> Decrypt(std::string_view text);
};

} // namespace Persistent
