/*
 * Reads and writes whole files through POSIX calls and wraps std::filesystem for folder work,
 * turning failures into messages in the result. Both read methods share one loop that reads to the
 * end of the file. Both write methods share one sequence that must keep its order: write the
 * temporary file, flush it, rename it over the target, then flush the folder. A process-wide
 * counter, raised by ScopedFailBeforeRename, stops that sequence just before the rename.
 */
#include "engine/io/File.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace fs = std::filesystem;

namespace {

// A depth rather than a flag, so scopes can nest and writes work again only when the last one
// ends.
int& FailBeforeRenameDepth()
{
    static int depth = 0;
    return depth;
}

// Reads errno, so it must run before a close or unlink can change the value.
std::string ErrnoText(const std::string& what, const std::string& path)
{
    return what + " '" + path + "': " + std::strerror(errno);
}

template <typename Container>
FileRead<Container> ReadWhole(const std::string& path)
{
    FileRead<Container> result;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.Error = ErrnoText("Couldn't open", path);
        return result;
    }
    struct stat info {};
    // A folder can be opened for reading too, so the type is checked before any read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.Error = "Couldn't read '" + path + "': not a file";
        ::close(fd);
        return result;
    }
    Container content;
    // Only a first guess at the size; the loop below goes on until read reports the end.
    content.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    for (;;) {
        // A full buffer would ask for zero bytes, and the 0 returned would look like the end of
        // the file. A 10-byte file is read, the buffer grows to 4106, the next read gives 0, and
        // the content is cut back to 10.
        if (filled == content.size()) content.resize(content.size() + 4096); // the file may have grown
        ssize_t count = ::read(fd, reinterpret_cast<char*>(content.data()) + filled, content.size() - filled);
        // A signal interrupted the call before any data came; try again.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            result.Error = ErrnoText("Couldn't read", path);
            ::close(fd);
            return result;
        }
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
    }
    ::close(fd);
    // Removes the unused room at the end, including when the file shrank after fstat.
    content.resize(filled);
    result.Value = std::move(content);
    return result;
}

// Flushes the folder entry so the rename itself survives a power cut.
void SyncFolderOf(const std::string& path)
{
    std::string folder = fs::path(path).parent_path().string();
    // A bare file name has no parent path, so the working directory is opened instead.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the rename has already happened, so a failure here isn't reported.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

FileStatus WriteAtomic(const std::string& path, const void* data, std::size_t size)
{
    const std::string temporary = File::TemporaryPathFor(path);
    // Truncates any temporary file left by an earlier interrupted write.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return FileStatus::Failure(ErrnoText("Couldn't create", temporary));

    const auto* bytes = static_cast<const char*>(data);
    std::size_t written = 0;
    while (written < size) {
        // May accept fewer bytes than asked, so the loop continues from what was written.
        ssize_t count = ::write(fd, bytes + written, size - written);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            // The message is built first, while errno still belongs to the failed write.
            FileStatus failure = FileStatus::Failure(ErrnoText("Couldn't write", temporary));
            ::close(fd);
            ::unlink(temporary.c_str());
            return failure;
        }
        written += static_cast<std::size_t>(count);
    }
    // The data and the size reach the disk before the rename; the file's times needn't.
    if (::fdatasync(fd) != 0 || ::close(fd) != 0) {
        FileStatus failure = FileStatus::Failure(ErrnoText("Couldn't flush", temporary));
        ::unlink(temporary.c_str());
        return failure;
    }
    // The temporary file is left in place on purpose, as a crash at this point would leave it.
    if (FailBeforeRenameDepth() > 0)
        return FileStatus::Failure("Write of '" + path + "' interrupted before rename");
    // Replaces the target in one step, which works because both names are in the same folder.
    // Readers find either the old content or the new.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        FileStatus failure = FileStatus::Failure(ErrnoText("Couldn't replace", path));
        ::unlink(temporary.c_str());
        return failure;
    }
    SyncFolderOf(path);
    return FileStatus::Success();
}

} // namespace

FileRead<std::string> File::ReadAllText(const std::string& path)
{
    return ReadWhole<std::string>(path);
}

FileRead<std::vector<std::uint8_t>> File::ReadAllBytes(const std::string& path)
{
    return ReadWhole<std::vector<std::uint8_t>>(path);
}

FileStatus File::WriteAllTextAtomic(const std::string& path, std::string_view text)
{
    return WriteAtomic(path, text.data(), text.size());
}

FileStatus File::WriteAllBytesAtomic(const std::string& path, std::span<const std::uint8_t> bytes)
{
    return WriteAtomic(path, bytes.data(), bytes.size());
}

std::string File::TemporaryPathFor(const std::string& path)
{
    return path + ".tmp";
}

// Follows links, so a link to a regular file counts. An error gives false.
bool File::Exists(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool File::EntryExists(const std::string& path)
{
    std::error_code error;
    // Looks at the link itself rather than its target, so a broken link still counts as taken.
    const fs::file_type type = fs::symlink_status(path, error).type();
    return type != fs::file_type::not_found && type != fs::file_type::none;
}

bool File::DirectoryExists(const std::string& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

FileStatus File::CreateDirectory(const std::string& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    if (error || !fs::is_directory(path))
        return FileStatus::Failure("Couldn't create folder '" + path + "': " + (error ? error.message() : "not a folder"));
    return FileStatus::Success();
}

FileStatus File::DeleteFile(const std::string& path)
{
    std::error_code error;
    // Needed because fs::remove would also delete an empty folder.
    if (fs::is_directory(path, error)) return FileStatus::Failure("Couldn't delete '" + path + "': it is a folder");
    fs::remove(path, error);
    if (error) return FileStatus::Failure("Couldn't delete '" + path + "': " + error.message());
    return FileStatus::Success();
}

FileStatus File::Move(const std::string& from, const std::string& to)
{
    std::error_code error;
    // Only renames: a move to another file system fails instead of copying.
    fs::rename(from, to, error);
    if (error) return FileStatus::Failure("Couldn't move '" + from + "' to '" + to + "': " + error.message());
    return FileStatus::Success();
}

std::vector<std::string> File::ListFiles(const std::string& folder)
{
    std::vector<std::string> files;
    std::error_code error;
    // A missing folder sets error at once and ends the loop. An error part-way keeps the files
    // found so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // Kept apart from error, so one entry whose type can't be read is skipped without ending
        // the listing.
        std::error_code typeError;
        if (it->is_regular_file(typeError)) files.push_back(it->path().string());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

FileStatus File::DeleteFilesIn(const std::string& folder)
{
    FileStatus status;
    for (const std::string& file : ListFiles(folder)) {
        // Carries on after a failure so the other files are still deleted, and reports the first
        // failure.
        if (FileStatus deleted = DeleteFile(file); !deleted && status) status = deleted;
    }
    return status;
}

ScopedFailBeforeRename::ScopedFailBeforeRename()
{
    ++FailBeforeRenameDepth();
}

ScopedFailBeforeRename::~ScopedFailBeforeRename()
{
    --FailBeforeRenameDepth();
}

} // namespace Engine
