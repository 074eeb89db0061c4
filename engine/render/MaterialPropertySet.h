#pragma once
// Shader values by property id: floats, four-component values (colours and vectors) and
// textures. Materials keep one; a draw can carry another whose values override the
// material's for that draw only.
#include "engine/core/Color.h"
#include "engine/core/Vector4.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace Engine {

class MaterialPropertySet {
public:
    using Value = std::variant<float, Vector4, std::shared_ptr<Texture>>;

    void SetFloat(int id, float value) { _values[id] = value; }
    void SetVector(int id, const Vector4& value) { _values[id] = value; }
    void SetColor(int id, const Color& value) { _values[id] = Vector4(value.r, value.g, value.b, value.a); }
    void SetTexture(int id, std::shared_ptr<Texture> texture) { _values[id] = std::move(texture); }

    // Missing or differently typed properties read as 0, (0, 0, 0, 0) and no texture.
    float GetFloat(int id) const;
    Vector4 GetVector(int id) const;
    Color GetColor(int id) const;
    std::shared_ptr<Texture> GetTexture(int id) const;

    bool Has(int id) const { return _values.contains(id); }
    bool HasFloat(int id) const { return Holds<float>(id); }
    bool HasVector(int id) const { return Holds<Vector4>(id); }
    bool HasTexture(int id) const { return Holds<std::shared_ptr<Texture>>(id); }
    void Remove(int id) { _values.erase(id); }
    void Clear() { _values.clear(); }
    bool empty() const { return _values.empty(); }

    const std::unordered_map<int, Value>& values() const { return _values; }

    // Convenience for code that does not keep ids.
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, const Vector4& value);
    void SetColor(std::string_view name, const Color& value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

private:
    template <typename T>
    bool Holds(int id) const
    {
        auto it = _values.find(id);
        return it != _values.end() && std::holds_alternative<T>(it->second);
    }

    std::unordered_map<int, Value> _values;
};

} // namespace Engine
