#pragma once
// The engine's own shaders: lit opaque, unlit, mask coverage, particles.
#include "engine/render/ShaderLibrary.h"

#include <vector>

namespace Engine {

class BuiltInShaders {
public:
    static std::vector<ShaderSource> All();
    static const std::string& StandardVertex();
    // Start of a vertex stage: version, attributes 0-7 and the standard varyings.
    static const std::string& VertexInterface();
    static std::string FragmentPrelude();
};

} // namespace Engine
