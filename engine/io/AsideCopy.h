#pragma once
// Copies of a file kept beside it under a name of their own: the file's name, a reason and the
// time they were made ("clutch.vq.unreadable-638712345678901234"), so a later copy never
// replaces an earlier one.
#include "engine/io/File.h"

#include <string>
#include <string_view>

namespace Engine {

class AsideCopy {
public:
    // A name beside path that nothing holds yet: path + "." + reason + "-" + local ticks, with
    // "-2", "-3" ... after it when two copies fall on the same tick.
    static std::string FreePathFor(const std::string& path, std::string_view reason);
    // Moves the file there; aside gets the new path.
    static FileStatus MoveAside(const std::string& path, std::string_view reason, std::string& aside);
    // Copies the file there, leaving it in place; aside gets the copy's path.
    static FileStatus CopyAside(const std::string& path, std::string_view reason, std::string& aside);
};

} // namespace Engine
