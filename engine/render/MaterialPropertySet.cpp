/*
 * Reads shader values out of a map from id to variant, and offers setters by name that look up the
 * id first. An id holds one value of one type, so setting it again with another type replaces the
 * old value. The getters never add an entry or convert between types.
 */
#include "engine/render/MaterialPropertySet.h"

#include "engine/render/Shader.h"

namespace Engine {

float MaterialPropertySet::GetFloat(int id) const
{
    auto it = _values.find(id);
    if (it == _values.end())
        return 0.0f;
    // get_if gives null for another type instead of throwing, so a vector stored under this id
    // reads as 0.
    if (const float* value = std::get_if<float>(&it->second))
        return *value;
    return 0.0f;
}

Vector4 MaterialPropertySet::GetVector(int id) const
{
    auto it = _values.find(id);
    if (it == _values.end())
        return Vector4(0.0f, 0.0f, 0.0f, 0.0f);
    if (const Vector4* value = std::get_if<Vector4>(&it->second))
        return *value;
    return Vector4(0.0f, 0.0f, 0.0f, 0.0f);
}

// Colours are stored as vectors, so SetVector and SetColor share a slot and either getter reads
// it.
Color MaterialPropertySet::GetColor(int id) const
{
    Vector4 v = GetVector(id);
    return Color(v.x, v.y, v.z, v.w);
}

std::shared_ptr<Texture> MaterialPropertySet::GetTexture(int id) const
{
    auto it = _values.find(id);
    if (it == _values.end())
        return nullptr;
    if (const auto* value = std::get_if<std::shared_ptr<Texture>>(&it->second))
        return *value;
    return nullptr;
}

void MaterialPropertySet::SetFloat(std::string_view name, float value)
{
    SetFloat(Shader::PropertyToID(name), value);
}

void MaterialPropertySet::SetVector(std::string_view name, const Vector4& value)
{
    SetVector(Shader::PropertyToID(name), value);
}

void MaterialPropertySet::SetColor(std::string_view name, const Color& value)
{
    SetColor(Shader::PropertyToID(name), value);
}

void MaterialPropertySet::SetTexture(std::string_view name, std::shared_ptr<Texture> texture)
{
    SetTexture(Shader::PropertyToID(name), std::move(texture));
}

} // namespace Engine
