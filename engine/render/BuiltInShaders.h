#pragma once
// The engine's own shaders: lit opaque, unlit, car paint.
#include "engine/render/ShaderLibrary.h"

#include <vector>

namespace Engine {

class BuiltInShaders {
public:
    static std::vector<ShaderSource> All();
    static const std::string& StandardVertex();
    static std::string FragmentPrelude();
};

} // namespace Engine
