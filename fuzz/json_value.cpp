// The JSON reader every save and config goes through: any text parses or fails with a message,
// and what parses writes out as text that parses again to the same tree.
#include "FuzzSupport.h"
#include "engine/serialize/Json.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Engine::Json::Value value;
    std::string error;
    const bool parsed = Engine::Json::TryParse(text, value, error);
    // The library's own tree builder is the reference for every text within the depth limit
    // (short ones only: it takes quadratic time in an object's members).
    if (size <= 1u << 16 && error.find("nesting deeper than") == std::string::npos) {
        const Engine::Json::Value reference = Engine::Json::Value::parse(text, nullptr, false);
        Fuzz::Require(parsed == !reference.is_discarded(), "the text parses exactly when the library parses it");
        Fuzz::Require(!parsed || value == reference, "the tree is the library's tree");
    }
    if (!parsed) {
        Fuzz::Require(!error.empty(), "a failed parse says why");
        return 0;
    }
    for (bool pretty : {false, true}) {
        const std::string written = Engine::Json::ToString(value, pretty);
        Engine::Json::Value again;
        std::string againError;
        Fuzz::Require(Engine::Json::TryParse(written, again, againError), "written JSON parses again");
        Fuzz::Require(again == value || written.find("NaN") != std::string::npos, "written JSON reads back the same");
    }
    return 0;
}
