/*
 * Draws a UI picture whose masked part is multiplied by a chosen colour, then by the vertex
 * colour.
 */
#include "content/shaders/UiCarPreviewIconShader.h"

#include "engine/ui/UiRenderPass.h"

namespace Content {

Engine::ShaderSource UiCarPreviewIconShader::Source()
{
    // The raw string opens directly with the version directive, because GLSL ES accepts nothing
    // before it, not even a newline.
    return {Name, Engine::UiRenderPass::VertexSource(), R"(#version 300 es
precision mediump float;
in vec4 v_Color;
in vec2 v_UV0;
uniform sampler2D _MainTex;
uniform sampler2D _Mask;
uniform vec4 _CarColor;
out vec4 o_Color;
void main()
{
    vec4 base = texture(_MainTex, v_UV0);
    float paint = texture(_Mask, v_UV0).r;
    // Paint keeps the base's shading: white in the picture becomes the car's colour.
    o_Color = vec4(mix(base.rgb, base.rgb * _CarColor.rgb, paint), base.a) * v_Color;
}
)"};
}

} // namespace Content
