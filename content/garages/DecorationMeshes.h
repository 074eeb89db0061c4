#pragma once
// Meshes, textures and materials of the garage decorations: round parts (pots, lamp shades,
// tyres, trophies), poster prints, and the cut-off material that lets a decoration build up
// from the floor while the upgrade show brings it in.
#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>

namespace Content::DecorationMeshes {

// A closed round frustum standing on y = 0, axis up: radii at the bottom and the top (equal
// for a cylinder, unequal for a pot or a lamp shade).
std::shared_ptr<Engine::Mesh> Frustum(float bottomRadius, float topRadius, float height, int segments = 20);

enum class EPoster {
    SunsetCoupe = 0, // a coupe's silhouette against a sunset
    RaceStripes = 1, // racing stripes and a start number
    TyreBrand = 2,   // a tyre on a dark print with a brand band
};
// A printed poster, portrait; the same art every time for the same arguments.
std::shared_ptr<Engine::Texture2D> PosterTexture(EPoster poster, const Engine::Color& accent);

// A pegboard: light board with a grid of dark holes, tileable.
std::shared_ptr<Engine::Texture2D> PegboardTexture();
// A triangular flag hanging from its top edge (width along X), seen from both sides.
std::shared_ptr<Engine::Mesh> Pennant(float width, float height);

// Lit, drawn only below the world height "_CutoffHeight" (far above anything at rest).
std::shared_ptr<Engine::Material> CutoffLit(const std::string& name, const Engine::Color& color, float smoothness = 0.3f,
                                            float metallic = 0.0f);

} // namespace Content::DecorationMeshes
