/*
 * Gives a material's properties access by name and shortcuts for its main colour and texture.
 * Names are turned into ids by Shader::PropertyToID and passed to the id overloads in the header,
 * which read and write the material's property set. Code that sets a property often can look up
 * the id once and use those overloads directly.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"

namespace Engine {

Material::Material(std::string shaderName) : _shader(std::move(shaderName))
{
    // Opaque white until told otherwise, so an unconfigured material is visible.
    _properties.SetColor(BaseColorProperty, Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void Material::SetFloat(std::string_view name, float value)
{
    SetFloat(Shader::PropertyToID(name), value);
}

void Material::SetColor(std::string_view name, const Color& value)
{
    SetColor(Shader::PropertyToID(name), value);
}

void Material::SetVector(std::string_view name, const Vector4& value)
{
    SetVector(Shader::PropertyToID(name), value);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture)
{
    SetTexture(Shader::PropertyToID(name), std::move(texture));
}

float Material::GetFloat(std::string_view name) const
{
    return GetFloat(Shader::PropertyToID(name));
}

Color Material::GetColor(std::string_view name) const
{
    return GetColor(Shader::PropertyToID(name));
}

Vector4 Material::GetVector(std::string_view name) const
{
    return GetVector(Shader::PropertyToID(name));
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const
{
    return GetTexture(Shader::PropertyToID(name));
}

bool Material::HasProperty(std::string_view name) const
{
    return HasProperty(Shader::PropertyToID(name));
}

// Reads the same slot as the "_BaseColor" property, so a value set by name or id shows here too.
// If that slot was last given a float or a texture, this reads as (0, 0, 0, 0).
Color Material::color() const
{
    return GetColor(BaseColorProperty);
}

void Material::SetMainColor(const Color& color)
{
    SetColor(BaseColorProperty, color);
}

// Null until a texture is set, as the constructor fills in only the colour.
std::shared_ptr<Texture> Material::mainTexture() const
{
    return GetTexture(BaseMapProperty);
}

void Material::SetMainTexture(std::shared_ptr<Texture> texture)
{
    SetTexture(BaseMapProperty, std::move(texture));
}

} // namespace Engine
