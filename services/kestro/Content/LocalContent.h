#pragma once
// The cached content records and their file in the persistent-data folder.
#include "services/kestro/Config/Configuration.h"
#include "services/kestro/Content/ContentAsset.h"

#include <optional>
#include <string>
#include <vector>

namespace kestro::Content {

class LocalContent {
public:
    // Loads the file at once and logs every record.
    LocalContent();

    const std::vector<ContentAsset>& Assets() const { return _assets; }
    const std::string& FilePath() const { return _filePath; }

    // Logs "Couldn't find an asset: " + id when none is cached.
    std::optional<ContentAsset> GetAsset(const std::string& id) const;
    std::vector<ContentAsset> GetAllAssets() const { return _assets; }

    // Drops the records the configuration no longer names (all of them without a list).
    void UpdateAssetsExistance(const std::optional<std::vector<Config::ContentEntry>>& entries);
    void UpdateAssetMetadata(const Config::ContentEntry& entry);
    void SaveAsset(const ContentAsset& asset);
    // Writes the whole list, replacing the file. False, with the error logged, when it fails.
    bool Save();
    void LoadLocalFiles();

private:
    void LogAsset(const ContentAsset& asset) const;

    std::vector<ContentAsset> _assets;
    std::string _filePath;
};

} // namespace kestro::Content
