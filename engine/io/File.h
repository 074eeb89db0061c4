#pragma once
// Whole-file reads and writes and a few folder operations. Nothing here throws: every call
// reports failure in its result. Whole-file writes are atomic: the text goes to a temporary
// file in the same folder, is flushed to disk and renamed over the target, so a write that is
// interrupted leaves the previous file as it was.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// Success, or a message saying what failed.
struct FileStatus {
    bool Ok = true;
    std::string Error;

    static FileStatus Success() { return {}; }
    static FileStatus Failure(std::string error) { return {false, std::move(error)}; }
    explicit operator bool() const { return Ok; }
};

// A value read from disk, or the reason there is none.
template <typename T>
struct FileRead {
    std::optional<T> Value;
    std::string Error;

    explicit operator bool() const { return Value.has_value(); }
    T& operator*() { return *Value; }
    const T& operator*() const { return *Value; }
    T* operator->() { return &*Value; }
    const T* operator->() const { return &*Value; }
};

class File {
public:
    static FileRead<std::string> ReadAllText(const std::string& path);
    static FileRead<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path);

    static FileStatus WriteAllTextAtomic(const std::string& path, std::string_view text);
    static FileStatus WriteAllBytesAtomic(const std::string& path, std::span<const std::uint8_t> bytes);

    static bool Exists(const std::string& path); // a regular file
    // Anything at all at path: a file, a folder, a link (even a broken one) or another entry.
    static bool EntryExists(const std::string& path);
    static bool DirectoryExists(const std::string& path);
    static FileStatus CreateDirectory(const std::string& path); // with missing parents; existing is fine
    static FileStatus DeleteFile(const std::string& path);      // a missing file is fine
    static FileStatus Move(const std::string& from, const std::string& to); // replaces to
    // Full paths of the regular files directly in folder, sorted; empty when it does not exist.
    static std::vector<std::string> ListFiles(const std::string& folder);
    // Deletes the regular files directly in folder (sub-folders stay).
    static FileStatus DeleteFilesIn(const std::string& folder);

    // The temporary file an atomic write goes through.
    static std::string TemporaryPathFor(const std::string& path);
};

// While one lives, atomic writes stop after the temporary file is written and flushed, as if
// the process died before the rename, and report failure. For tests of interrupted writes.
class ScopedFailBeforeRename {
public:
    ScopedFailBeforeRename();
    ~ScopedFailBeforeRename();
    ScopedFailBeforeRename(const ScopedFailBeforeRename&) = delete;
    ScopedFailBeforeRename& operator=(const ScopedFailBeforeRename&) = delete;
};

} // namespace Engine
