#pragma once
// A 16-byte globally unique id. Text is 36 lower-case characters "8-4-4-4-12" with the first
// three groups read little-endian from the bytes (bytes 00..0f print as
// "03020100-0504-0706-0809-0a0b0c0d0e0f"), the order ids are exchanged in.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    // The empty id (all zeros).
    constexpr Guid() = default;
    explicit constexpr Guid(const Bytes& bytes) : _bytes(bytes) {}

    static constexpr Guid Empty() { return {}; }
    // A random version-4 id from its own entropy source (never the game's Random).
    static Guid NewGuid();
    // Makes this thread's later ids repeat from run to run (seeded runs, the scripted player).
    static void SeedIds(std::uint64_t seed);

    // Accepts "8-4-4-4-12", 32 plain digits, or either form in braces or parentheses, any case.
    // Parse throws FormatException on anything else.
    static Guid Parse(std::string_view text);
    static bool TryParse(std::string_view text, Guid& result);

    // Lower-case "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx".
    std::string ToString() const;
    constexpr Bytes ToByteArray() const { return _bytes; }
    constexpr bool IsEmpty() const { return _bytes == Bytes{}; }

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
    // Orders like the text compares ordinally.
    friend bool operator<(const Guid& a, const Guid& b) { return a.TextOrderKey() < b.TextOrderKey(); }
    friend bool operator>(const Guid& a, const Guid& b) { return b < a; }
    friend bool operator<=(const Guid& a, const Guid& b) { return !(b < a); }
    friend bool operator>=(const Guid& a, const Guid& b) { return !(a < b); }

    std::size_t Hash() const;

private:
    // The bytes in the order their hex digits are printed.
    Bytes TextOrderKey() const;

    Bytes _bytes{};
};

} // namespace Engine

template <>
struct std::hash<Engine::Guid> {
    std::size_t operator()(const Engine::Guid& guid) const noexcept { return guid.Hash(); }
};
