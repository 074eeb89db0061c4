/*
 * Keeps shader sources in a map keyed by name, filled on construction and open to later additions
 * and replacements.
 */
#include "engine/render/ShaderLibrary.h"

#include "engine/render/BuiltInShaders.h"

namespace Engine {

ShaderLibrary::ShaderLibrary()
{
    // Goes through Register, so the version already equals the number of built-in shaders when
    // construction ends.
    for (ShaderSource& source : BuiltInShaders::All())
        Register(std::move(source));
}

void ShaderLibrary::Register(ShaderSource source)
{
    std::string name = source.Name;
    _sources[name] = std::move(source);
    ++_version;
}

const ShaderSource* ShaderLibrary::Find(const std::string& name) const
{
    auto it = _sources.find(name);
    // Points into the map: adding other names leaves it valid, while registering this name again
    // overwrites the source it points to.
    return it == _sources.end() ? nullptr : &it->second;
}

const std::string& ShaderLibrary::StandardVertexSource()
{
    return BuiltInShaders::StandardVertex();
}

std::string ShaderLibrary::FragmentPrelude()
{
    return BuiltInShaders::FragmentPrelude();
}

} // namespace Engine
