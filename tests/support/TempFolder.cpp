/*
 * Creates a uniquely named folder on construction and deletes it on destruction.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace TestSupport {

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "detailer-test-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp overwrites the X characters in place, so it needs a writable, null-terminated
    // buffer.
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("Couldn't create a temporary folder");
    _path = buffer.data();
}

TempFolder::~TempFolder()
{
    // The error_code overload reports failure without throwing from the destructor.
    std::error_code error;
    std::filesystem::remove_all(_path, error);
}

} // namespace TestSupport
