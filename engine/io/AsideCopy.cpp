/*
 * Builds an unused sibling name from a path, a reason and the clock, then moves or copies the file
 * to it.
 */
#include "engine/io/AsideCopy.h"

#include "engine/core/Clock.h"

namespace Engine {

std::string AsideCopy::FreePathFor(const std::string& path, std::string_view reason)
{
    std::string base = path;
    base += '.';
    base += reason;
    base += '-';
    base += std::to_string(Clock::Now().Ticks());
    std::string candidate = base;
    for (int copy = 2; File::EntryExists(candidate); ++copy) candidate = base + "-" + std::to_string(copy);
    return candidate;
}

FileStatus AsideCopy::MoveAside(const std::string& path, std::string_view reason, std::string& aside)
{
    // Set even when the move then fails, so check the status before using it.
    aside = FreePathFor(path, reason);
    return File::Move(path, aside);
}

FileStatus AsideCopy::CopyAside(const std::string& path, std::string_view reason, std::string& aside)
{
    // Read before a name is chosen, so a failed read leaves aside unchanged.
    FileRead<std::vector<std::uint8_t>> bytes = File::ReadAllBytes(path);
    if (!bytes) return FileStatus::Failure(bytes.Error);
    aside = FreePathFor(path, reason);
    return File::WriteAllBytesAtomic(aside, *bytes);
}

} // namespace Engine
