#pragma once
// A shader (by name, see ShaderLibrary) with its property values. Copying a material makes an
// independent instance: changing the copy leaves the original and its other users alone.
// Textures are shared between copies (shared_ptr), as textures are assets of their own.
#include "engine/render/MaterialPropertySet.h"

#include <string>
#include <string_view>

namespace Engine {

enum class CullMode { Off, Front, Back };

class Material {
public:
    explicit Material(std::string shaderName);
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& shader() const { return _shader; }
    void SetShader(std::string shaderName) { _shader = std::move(shaderName); }

    // Faces drawn: back faces are culled unless the material says otherwise.
    CullMode cullMode() const { return _cullMode; }
    void SetCullMode(CullMode mode) { _cullMode = mode; }
    // Alpha blending instead of opaque drawing; blended materials draw after opaque ones.
    bool transparent() const { return _transparent; }
    void SetTransparent(bool transparent) { _transparent = transparent; }
    // Off for overlays that draw over everything in submission order (screen-space UI).
    bool depthTest() const { return _depthTest; }
    void SetDepthTest(bool enabled) { _depthTest = enabled; }

    // Properties by id (Shader::PropertyToID) or by name.
    void SetFloat(int id, float value) { _properties.SetFloat(id, value); }
    void SetColor(int id, const Color& value) { _properties.SetColor(id, value); }
    void SetVector(int id, const Vector4& value) { _properties.SetVector(id, value); }
    void SetTexture(int id, std::shared_ptr<Texture> texture) { _properties.SetTexture(id, std::move(texture)); }
    float GetFloat(int id) const { return _properties.GetFloat(id); }
    Color GetColor(int id) const { return _properties.GetColor(id); }
    Vector4 GetVector(int id) const { return _properties.GetVector(id); }
    std::shared_ptr<Texture> GetTexture(int id) const { return _properties.GetTexture(id); }
    bool HasProperty(int id) const { return _properties.Has(id); }

    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, const Color& value);
    void SetVector(std::string_view name, const Vector4& value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    // The main colour and texture ("_BaseColor", "_BaseMap").
    Color color() const;
    void SetMainColor(const Color& color);
    std::shared_ptr<Texture> mainTexture() const;
    void SetMainTexture(std::shared_ptr<Texture> texture);

    const MaterialPropertySet& properties() const { return _properties; }

    static constexpr std::string_view BaseColorProperty = "_BaseColor";
    static constexpr std::string_view BaseMapProperty = "_BaseMap";

private:
    std::string _name;
    std::string _shader;
    CullMode _cullMode = CullMode::Back;
    bool _transparent = false;
    bool _depthTest = true;
    MaterialPropertySet _properties;
};

} // namespace Engine
