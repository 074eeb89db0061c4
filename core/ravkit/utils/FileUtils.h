#pragma once
// Sizes of save files on disk.
#include <string>

namespace Ravkit::Modules::Utils {

class FileUtils {
public:
    // The file's length in bytes; 0 when there is no such file.
    static long long GetSaveSizeInBytes(const std::string& filePath);
    static float GetSaveSizeInKiloBytes(const std::string& filePath);
    static float GetSaveSizeInMegaBytes(const std::string& filePath);
};

} // namespace Ravkit::Modules::Utils
