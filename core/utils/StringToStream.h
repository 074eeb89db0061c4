#pragma once
#include <memory>
#include <sstream>
#include <string>

namespace Utils {

class StringToStream {
public:
    // A new in-memory stream holding the text's UTF-8 bytes (no byte-order mark), at position 0.
    static std::unique_ptr<std::istringstream> Generate(const std::string& text)
    {
        return std::make_unique<std::istringstream>(text);
    }
};

} // namespace Utils
