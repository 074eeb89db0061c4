/*
 * Searches the metadata list from the front on each query. HasKey uses the same search, so a key
 * with an empty value still counts as present.
 */
#include "services/kestro/Config/MetadataView.h"

namespace kestro::Config {

bool MetadataView::HasKey(std::string_view key) const
{
    return GetRaw(key).has_value();
}

std::optional<std::string> MetadataView::GetRaw(std::string_view key) const
{
    if (_configuration == nullptr || !_configuration->Metadata)
        return std::nullopt;
    for (const auto& entry : *_configuration->Metadata)
        if (entry.Key == key)
            return entry.Value;
    return std::nullopt;
}

} // namespace kestro::Config
