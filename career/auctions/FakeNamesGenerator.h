#pragma once
// Names for the computer players of the auction rankings, one a line of an authored text
// (content/config/FakeNames.txt). Empty lines stay in the list.
#include <string>
#include <string_view>
#include <vector>

namespace Career {

class FakeNamesGenerator {
public:
    static constexpr const char* ResourceName = "FakeNames";

    FakeNamesGenerator() = default;
    explicit FakeNamesGenerator(std::string_view text) { SetText(text); }
    // The authored list; empty (logged) when the resource is missing.
    static FakeNamesGenerator Load();

    void SetText(std::string_view text);
    const std::vector<std::string>& Names() const { return _names; }
    // A uniformly random name (one draw); empty when the list is.
    std::string Get() const;

private:
    std::vector<std::string> _names;
};

} // namespace Career
