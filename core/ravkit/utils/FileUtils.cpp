/*
 * Reads file sizes through the non-throwing filesystem calls, so a missing path, a directory or a
 * failed query counts as 0. The larger units divide that byte count by 1024 per step.
 */
#include "core/ravkit/utils/FileUtils.h"

#include <filesystem>
#include <system_error>

namespace Ravkit::Modules::Utils {

long long FileUtils::GetSaveSizeInBytes(const std::string& filePath)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(filePath, error))
        return 0;
    const auto size = std::filesystem::file_size(filePath, error);
    // The file can vanish after the check above, and a failed file_size returns the largest
    // unsigned value, so the error decides.
    return error ? 0 : static_cast<long long>(size);
}

float FileUtils::GetSaveSizeInKiloBytes(const std::string& filePath)
{
    return static_cast<float>(GetSaveSizeInBytes(filePath)) / 1024.0f;
}

float FileUtils::GetSaveSizeInMegaBytes(const std::string& filePath)
{
    return static_cast<float>(GetSaveSizeInBytes(filePath)) / 1024.0f / 1024.0f;
}

} // namespace Ravkit::Modules::Utils
