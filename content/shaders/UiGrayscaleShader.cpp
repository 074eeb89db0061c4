/*
 * Draws a UI picture in grey.
 */
#include "content/shaders/UiGrayscaleShader.h"

#include "engine/ui/UiRenderPass.h"

namespace Content {

Engine::ShaderSource UiGrayscaleShader::Source()
{
    // The vertex tint is applied before the grey is taken, so it affects brightness: white ends at
    // 0.8, pure red at about 0.24.
    return {Name, Engine::UiRenderPass::VertexSource(), R"(#version 300 es
precision mediump float;
in vec4 v_Color;
in vec2 v_UV0;
uniform sampler2D _MainTex;
out vec4 o_Color;
void main()
{
    vec4 c = texture(_MainTex, v_UV0) * v_Color;
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114)) * 0.8;
    o_Color = vec4(vec3(grey), c.a);
}
)"};
}

} // namespace Content
