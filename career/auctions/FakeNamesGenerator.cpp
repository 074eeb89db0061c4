/*
 * Splits a text into lines and hands out one of them at random as a name.
 */
#include "career/auctions/FakeNamesGenerator.h"

#include "core/ravkit/utils/ListExtensions.h"
#include "engine/assets/TextResources.h"
#include "engine/core/Log.h"

namespace Career {

FakeNamesGenerator FakeNamesGenerator::Load()
{
    const auto text = Engine::TextResources::Load(ResourceName);
    if (!text) Engine::Log::Error(std::string("Names resource ") + ResourceName + " is missing; computer players have no name");
    return FakeNamesGenerator(text.value_or(""));
}

void FakeNamesGenerator::SetText(std::string_view text)
{
    _names.clear();
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
        _names.emplace_back(text.substr(start, end - start));
    // The rest after the last newline counts as a name even when empty, so a text ending in a
    // newline adds an empty name and an empty text gives a list of one.
    _names.emplace_back(text.substr(start));
}

std::string FakeNamesGenerator::Get() const { return Ravkit::Modules::Utils::ListExtensions::RandomItem(_names); }

} // namespace Career
