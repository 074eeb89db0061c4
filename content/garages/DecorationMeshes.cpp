/*
 * Garage decorations get their procedural meshes, textures and material here, without any asset
 * files. Canvas paints flat shapes pixel by pixel, and the poster functions layer them, later
 * shapes covering earlier ones. Frustum and Pennant fill vertex arrays directly, wound clockwise
 * as seen from the front. CutoffLit makes a lit material whose shader hides everything above a
 * given world height, registering that shader on demand.
 */
#include "content/garages/DecorationMeshes.h"

#include "career/garages/decorations/GarageDecorationObject.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Content::DecorationMeshes {

using Engine::Color;
using Engine::Vector3;

namespace {

constexpr float Pi = 3.14159265f;
constexpr const char* CutoffShader = "GarageDecorationCutoff";
// Far above the decoration, so nothing under y = 1000 is cut and the glowing rim stays off too.
constexpr float CutoffAtRest = 1000.0f;

void RegisterCutoffShader()
{
    Engine::World* world = Engine::World::Current();
    auto* render = world ? world->GetSystem<Engine::RenderSystem>() : nullptr;
    // Without a world or render system this does nothing, and a shader already registered is kept,
    // so CutoffLit can call it for every material.
    if (!render || render->renderer().shaders().Contains(CutoffShader)) return;
    // The cut compares world heights, so it stays level however the object is turned. The rim
    // fades over 0.06 below the cut: full glow at the edge, half at 0.03, none from 0.06 down.
    render->renderer().shaders().Register({CutoffShader, Engine::ShaderLibrary::StandardVertexSource(),
                                           Engine::ShaderLibrary::FragmentPrelude() + R"(
uniform vec4 _BaseColor;
uniform float _Metallic;
uniform float _Smoothness;
uniform float _CutoffHeight;

void main()
{
    if (v_WorldPosition.y > _CutoffHeight) discard;
    // A glowing rim where the decoration is being built.
    float rim = 1.0 - smoothstep(0.0, 0.06, _CutoffHeight - v_WorldPosition.y);
    vec3 shaded = ShadeSurface(_BaseColor.rgb, _Metallic, _Smoothness, v_Normal, v_WorldPosition);
    o_Color = vec4(mix(shaded, vec3(1.0, 0.95, 0.7), rim), _BaseColor.a);
}
)"});
}

Engine::Color32 ToColor32(const Color& c)
{
    // Clamping comes first because converting an out-of-range float to a byte is undefined. The
    // fraction is dropped, so 0.5 becomes 127.
    const auto channel = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
    return Engine::Color32(channel(c.r), channel(c.g), channel(c.b), 255);
}

// t = 0 gives a and t = 1 gives b; alpha is always 1, whatever the inputs hold.
Color Mix(const Color& a, const Color& b, float t)
{
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f);
}

// Draws into a texture in its own pixel space (0, 0 bottom left).
class Canvas {
public:
    Canvas(int width, int height) : _texture(std::make_shared<Engine::Texture2D>(width, height)), _w(width), _h(height) {}

    int width() const { return _w; }
    int height() const { return _h; }
    void Fill(const Color& color) { _texture->Fill(ToColor32(color)); }
    void VerticalGradient(const Color& bottom, const Color& top)
    {
        // Dividing by _h - 1 makes the top row reach the top colour exactly, but requires a canvas
        // at least two rows high.
        for (int y = 0; y < _h; ++y)
            for (int x = 0; x < _w; ++x) Set(x, y, Mix(bottom, top, static_cast<float>(y) / static_cast<float>(_h - 1)));
    }
    void Rect(int x0, int y0, int x1, int y1, const Color& color)
    {
        // The end coordinates are excluded and the range is clipped to the canvas: rows 0 to 22
        // paint 0 through 21, and a shape may hang over the edge.
        for (int y = std::max(0, y0); y < std::min(_h, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(_w, x1); ++x) Set(x, y, color);
    }
    // A ring from inner to outer radius (inner 0: a disc).
    void Ring(float cx, float cy, float inner, float outer, const Color& color)
    {
        for (int y = 0; y < _h; ++y)
            for (int x = 0; x < _w; ++x) {
                // The half pixel measures from the pixel's centre, so a disc around a whole
                // coordinate comes out symmetric.
                const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
                if (d >= inner && d <= outer) Set(x, y, color);
            }
    }
    // A band between two parallel lines x - slope * y = from .. to.
    void Slant(float from, float to, float slope, const Color& color)
    {
        for (int y = 0; y < _h; ++y)
            for (int x = 0; x < _w; ++x) {
                // With a positive slope the band moves right as it rises: at slope 0.35 a band
                // starting at x = 4 on the bottom row starts at 37.25 on row 95.
                const float v = static_cast<float>(x) - slope * static_cast<float>(y);
                if (v >= from && v < to) Set(x, y, color);
            }
    }
    void Frame(int thickness, const Color& color)
    {
        Rect(0, 0, _w, thickness, color);
        Rect(0, _h - thickness, _w, _h, color);
        Rect(0, 0, thickness, _h, color);
        Rect(_w - thickness, 0, _w, _h, color);
    }
    // Call it after the last shape. The returned texture is the one the canvas holds, not a copy.
    std::shared_ptr<Engine::Texture2D> Finish(const std::string& name)
    {
        _texture->SetName(name);
        _texture->Apply();
        return _texture;
    }

private:
    // No bounds check here; the callers keep x and y within the canvas.
    void Set(int x, int y, const Color& color) { _texture->SetPixel32(x, y, ToColor32(color)); }

    std::shared_ptr<Engine::Texture2D> _texture;
    int _w;
    int _h;
};

// Coordinates assume the 64 by 96 canvas of PosterTexture. The sun is painted before the car, so
// the body and cabin cover its lower part.
void SunsetCoupe(Canvas& c, const Color& accent)
{
    c.VerticalGradient(Color(0.98f, 0.55f, 0.2f, 1.0f), Mix(accent, Color(0.1f, 0.05f, 0.25f, 1.0f), 0.4f));
    c.Ring(32.0f, 44.0f, 0.0f, 14.0f, Color(1.0f, 0.86f, 0.35f, 1.0f));
    const Color body(0.08f, 0.06f, 0.12f, 1.0f);
    c.Rect(0, 0, 64, 22, Color(0.12f, 0.08f, 0.16f, 1.0f)); // the road
    c.Rect(8, 24, 56, 34, body);                             // the body
    c.Rect(18, 34, 44, 41, body);                            // the cabin
    c.Rect(21, 35, 30, 39, Mix(accent, Color::white(), 0.5f)); // side windows
    c.Rect(32, 35, 41, 39, Mix(accent, Color::white(), 0.5f));
    // Each wheel spans y = 18 to 30, dipping 4 pixels into the road, whose top is at 22.
    for (float x : {18.0f, 46.0f}) {
        c.Ring(x, 24.0f, 0.0f, 6.0f, body);
        c.Ring(x, 24.0f, 0.0f, 2.5f, Color(0.6f, 0.6f, 0.65f, 1.0f));
    }
    c.Rect(4, 78, 60, 88, Color(1.0f, 1.0f, 1.0f, 1.0f)); // the title band
    c.Rect(8, 81, 56, 85, accent);
}

// The chequered strip comes last and covers the foot of the stripes. Its 8 columns of 8 pixels
// fill the width of 64, and the parity of i + j alternates the colours.
void RaceStripes(Canvas& c, const Color& accent)
{
    const Color ink(0.1f, 0.1f, 0.12f, 1.0f);
    c.Fill(Color(0.95f, 0.95f, 0.93f, 1.0f));
    // Two racing stripes running up the print, a thin dark one between them.
    c.Slant(4.0f, 18.0f, 0.35f, accent);
    c.Slant(21.0f, 25.0f, 0.35f, ink);
    c.Slant(28.0f, 42.0f, 0.35f, accent);
    // The start number's roundel: a "1" on white.
    c.Ring(44.0f, 70.0f, 0.0f, 14.0f, ink);
    // The smaller white disc leaves an ink outline 2.5 pixels wide.
    c.Ring(44.0f, 70.0f, 0.0f, 11.5f, Color::white());
    c.Rect(43, 62, 47, 78, ink);
    c.Rect(40, 62, 50, 64, ink);
    c.Rect(40, 74, 44, 77, ink);
    // A chequered flag strip along the foot.
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 2; ++j)
            c.Rect(i * 8, 6 + j * 8, i * 8 + 8, 14 + j * 8, (i + j) % 2 == 0 ? Color::white() : ink);
}

void TyreBrand(Canvas& c, const Color& accent)
{
    c.Fill(Color(0.1f, 0.11f, 0.14f, 1.0f));
    c.Ring(32.0f, 56.0f, 0.0f, 24.0f, Color(0.05f, 0.05f, 0.06f, 1.0f));
    c.Ring(32.0f, 56.0f, 19.0f, 22.0f, Color(0.25f, 0.25f, 0.28f, 1.0f)); // the tread
    c.Ring(32.0f, 56.0f, 0.0f, 11.0f, Color(0.75f, 0.76f, 0.8f, 1.0f));  // the rim
    // Five bolts 72 degrees apart, the first straight above the centre at (32, 62.5). They reach
    // 6.5 + 2.2 = 8.7 pixels out, inside the rim's 11.
    for (int i = 0; i < 5; ++i) {
        const float a = 2.0f * Pi * static_cast<float>(i) / 5.0f;
        c.Ring(32.0f + std::sin(a) * 6.5f, 56.0f + std::cos(a) * 6.5f, 0.0f, 2.2f, Color(0.3f, 0.3f, 0.34f, 1.0f));
    }
    c.Rect(0, 10, 64, 24, accent);
    c.Rect(10, 14, 54, 20, Color(0.97f, 0.97f, 0.97f, 1.0f));
}

} // namespace

// The base lies at y = 0 and the top at y = height, which must not be zero. Sides and caps have
// separate vertices so that the edges between them stay sharp.
std::shared_ptr<Engine::Mesh> Frustum(float bottomRadius, float topRadius, float height, int segments)
{
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Engine::Vector2> uvs;
    std::vector<std::uint32_t> triangles;
    // The upward part of the side normal: radii 0.5 and 0.3 over a height of 0.4 give 0.5, while
    // equal radii give 0, a level normal.
    const float slope = (bottomRadius - topRadius) / height;
    const auto ring = [&](int i) {
        const float a = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(segments);
        return Vector3(std::sin(a), 0.0f, std::cos(a));
    };
    // Sides: a bottom and a top vertex per step, the seam doubled for the UVs.
    for (int i = 0; i <= segments; ++i) {
        const Vector3 r = ring(i);
        const Vector3 n = Vector3(r.x, slope, r.z).normalized();
        vertices.push_back(r * bottomRadius);
        vertices.push_back(r * topRadius + Vector3(0.0f, height, 0.0f));
        normals.push_back(n);
        normals.push_back(n);
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        uvs.emplace_back(u, 0.0f);
        uvs.emplace_back(u, 1.0f);
    }
    for (int i = 0; i < segments; ++i) {
        // Bottom and top vertices alternate, so step 3 joins 6, 7, 8 and 9.
        const auto b0 = static_cast<std::uint32_t>(i * 2);
        const std::uint32_t t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        triangles.insert(triangles.end(), {b0, b1, t0, b1, t1, t0}); // clockwise from outside
    }
    // Caps: a centre and a ring each.
    for (const bool top : {false, true}) {
        const float y = top ? height : 0.0f;
        const float radius = top ? topRadius : bottomRadius;
        // Taken before the centre is pushed, so it is that vertex's index. With 8 segments the
        // sides use 0 to 17, the bottom centre is 18 and the top centre 27.
        const auto centre = static_cast<std::uint32_t>(vertices.size());
        vertices.emplace_back(0.0f, y, 0.0f);
        normals.emplace_back(0.0f, top ? 1.0f : -1.0f, 0.0f);
        uvs.emplace_back(0.5f, 0.5f);
        for (int i = 0; i < segments; ++i) {
            const Vector3 r = ring(i);
            vertices.push_back(r * radius + Vector3(0.0f, y, 0.0f));
            normals.emplace_back(0.0f, top ? 1.0f : -1.0f, 0.0f);
            uvs.emplace_back(0.5f + r.x * 0.5f, 0.5f + r.z * 0.5f);
        }
        for (int i = 0; i < segments; ++i) {
            const std::uint32_t p0 = centre + 1 + static_cast<std::uint32_t>(i);
            // The modulo leads the last triangle back to the first ring vertex. Unlike the sides,
            // a cap needs no doubled seam, as its UVs come from the position on the disc.
            const std::uint32_t p1 = centre + 1 + static_cast<std::uint32_t>((i + 1) % segments);
            if (top)
                triangles.insert(triangles.end(), {centre, p0, p1});
            else
                triangles.insert(triangles.end(), {centre, p1, p0});
        }
    }
    auto mesh = std::make_shared<Engine::Mesh>("DecorationFrustum");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(0, std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

std::shared_ptr<Engine::Texture2D> PosterTexture(EPoster poster, const Color& accent)
{
    // The poster functions use fixed pixel coordinates made for this size.
    Canvas canvas(64, 96);
    switch (poster) {
    case EPoster::SunsetCoupe: SunsetCoupe(canvas, accent); break;
    case EPoster::RaceStripes: RaceStripes(canvas, accent); break;
    case EPoster::TyreBrand: TyreBrand(canvas, accent); break;
    }
    // Framed after the picture, so the border covers whatever was painted up to the edges.
    canvas.Frame(2, Color(0.97f, 0.97f, 0.95f, 1.0f));
    return canvas.Finish("Poster" + std::to_string(static_cast<int>(poster)));
}

std::shared_ptr<Engine::Texture2D> PegboardTexture()
{
    Canvas canvas(32, 32);
    canvas.Fill(Color(0.8f, 0.71f, 0.55f, 1.0f));
    // Holes sit at 4, 12, 20 and 28, half a step from each border, so the 8-pixel spacing
    // continues when the texture is tiled. At radius 1.3 only the four pixels around each centre
    // are filled, 0.71 away; the next are at 1.58.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) canvas.Ring(4.0f + x * 8.0f, 4.0f + y * 8.0f, 0.0f, 1.3f, Color(0.25f, 0.2f, 0.15f, 1.0f));
    return canvas.Finish("Pegboard");
}

// The origin is the middle of the top edge and the tip hangs at y = -height.
std::shared_ptr<Engine::Mesh> Pennant(float width, float height)
{
    const float x = width * 0.5f;
    auto mesh = std::make_shared<Engine::Mesh>("Pennant");
    // Front (facing -Z) and back faces with their own vertices, so each has its normal.
    mesh->SetVertices({{-x, 0.0f, 0.0f}, {x, 0.0f, 0.0f}, {0.0f, -height, 0.0f}, {-x, 0.0f, 0.0f}, {x, 0.0f, 0.0f}, {0.0f, -height, 0.0f}});
    mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
    mesh->SetUVs(0, {{0, 1}, {1, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0.5f, 0}});
    // The second triangle swaps its last two corners, which turns its front towards +Z to match
    // its normals.
    mesh->SetTriangles({0, 1, 2, 3, 5, 4});
    return mesh;
}

std::shared_ptr<Engine::Material> CutoffLit(const std::string& name, const Color& color, float smoothness, float metallic)
{
    // Registered before the material that refers to the shader by name is created.
    RegisterCutoffShader();
    auto material = std::make_shared<Engine::Material>(CutoffShader);
    material->SetName(name);
    material->SetMainColor(color);
    material->SetFloat("_Smoothness", smoothness);
    material->SetFloat("_Metallic", metallic);
    // Starts fully shown; lowering this value cuts the decoration from the top down.
    material->SetFloat(Garage::GarageScene::Decorations::GarageDecorationObject::CutoffHeightProperty, CutoffAtRest);
    return material;
}

} // namespace Content::DecorationMeshes
