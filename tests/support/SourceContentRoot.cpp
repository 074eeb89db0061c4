// Test and benchmark programs read the game's content from the source tree: they run from the
// build tree, where no one passes --content-dir. Linked into each program, not a library, so
// nothing has to reference it for it to run.
#include "engine/assets/TextResources.h"

#include <filesystem>

namespace {

const bool SourceContentSet = [] {
    Engine::TextResources::SetContentRoot(std::filesystem::path(DETAILER_SOURCE_DIR) / "content");
    return true;
}();

} // namespace
