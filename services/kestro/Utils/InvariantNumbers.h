#pragma once
// Text to number the way the SDK's documents are written: machine text in the invariant
// culture (a point as decimal separator, no digit grouping), whatever the device's locale.
// Surrounding blanks and a leading sign are accepted; anything else throws NumberFormatError.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kestro::Utils {

class NumberFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class InvariantNumbers {
public:
    static std::int64_t ParseInt64(std::string_view text);
    static std::int32_t ParseInt32(std::string_view text);
    // Finite values only: a weight of infinity or NaN would break every weighted draw.
    static double ParseDouble(std::string_view text);
};

} // namespace kestro::Utils
