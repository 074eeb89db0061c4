/*
 * Sends the painter one hit per frame from this object's transform.
 */
#include "core/devtools/PaintDecalTest.h"

#include "engine/core/Transform.h"
#include "engine/paint/DecalPainter.h"

namespace Core::DevTools {

void PaintDecalTest::Update()
{
    if (!Painter) return;
    // Set again each frame, so other users of the painter cannot leave their settings in this
    // preview.
    Painter->SetGroup(BodyPaintGroup);
    Painter->SetTexture(Texture);
    _lastTexels = Painter->HandleHitPoint(true, 1, 1.0f, 0, transform()->position(), transform()->rotation());
}

} // namespace Core::DevTools
