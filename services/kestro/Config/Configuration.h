/*
 * Plain value types that carry the configuration from the parser to its readers. The content
 * manager works from the content entries, and MetadataView searches the metadata through a
 * pointer.
 */
#pragma once
// The parsed remote configuration, owned by the facade.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kestro::Config {

// The numbers are written to the content cache file, so renumbering would change the meaning of
// files already saved.
enum class ContentType { Unknown = 0, Image = 1, Gif = 2, Video = 3 };

const char* ContentTypeName(ContentType type);

struct AdsNetworkInfo {
    int Id = 0;
    int TypeId = 0;
    std::string NetworkName;
    std::string TypeName;
    double Weight = 0.0;

    bool operator==(const AdsNetworkInfo&) const = default;
};

struct ContentEntry {
    std::string Name;
    ContentType Type = ContentType::Unknown;
    std::string FilePath;
    std::int64_t ValidTo = 0;
    int Limit = 0;
    std::string Url;
    // Compared with the cached asset: a newer file stamp causes a download, a newer meta stamp
    // alone only rewrites the description.
    std::int64_t MetaTimestamp = 0;
    std::int64_t FileTimestamp = 0;

    bool operator==(const ContentEntry&) const = default;
};

struct MetadataEntry {
    std::string Key;
    std::string Value;

    bool operator==(const MetadataEntry&) const = default;
};

class Configuration {
public:
    std::string ApplicationKey;
    std::int64_t ConfigurationTimestamp = 0;
    std::int64_t AdsNetworksTimestamp = 0;
    std::int64_t ContentTimestamp = 0;
    std::int64_t MetadataTimestamp = 0;
    std::vector<AdsNetworkInfo> AdsNetworks;
    std::optional<std::vector<ContentEntry>> Content;    // none when the document has no list
    std::optional<std::vector<MetadataEntry>> Metadata;  // none until the parser reaches it
};

} // namespace kestro::Config
