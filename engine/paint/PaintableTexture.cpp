/*
 * Holds the pixels of one painted texture and keeps them bound in a material slot from Activate to
 * Deactivate. Painters bracket their writes with BeginPaint, which hands out the live pixels, and
 * EndPaint, which applies them and tells the listeners. Preview hits draw on those same pixels, so
 * a copy is saved first and put back at the end of the frame, before a real hit or on
 * deactivation.
 */
#include "engine/paint/PaintableTexture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace Engine {

void PaintableTexture::SetLocalMask(std::shared_ptr<Texture2D> mask)
{
    _localMask = std::move(mask);
    ResampleMask();
}

// Picks mask texels by integer scaling: a mask 2 texels wide over a texture 4 wide gives columns
// 0, 0, 1, 1. The result depends on the texture's size, so it stays empty until Activate has made
// the pixels and calls this again.
void PaintableTexture::ResampleMask()
{
    _maskBytes.clear();
    if (!_localMask || !_current)
        return;
    const int w = _current->width(), h = _current->height();
    const int mw = _localMask->width(), mh = _localMask->height();
    if (mw <= 0 || mh <= 0)
        return;
    _maskBytes.resize(static_cast<size_t>(w) * h);
    const auto& px = _localMask->GetPixels32();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            _maskBytes[static_cast<size_t>(y) * w + x] = px[static_cast<size_t>(y * mh / h) * mw + x * mw / w].r;
}

std::unique_ptr<Texture2D> PaintableTexture::GetReadableCopy() const
{
    if (!_current) {
        Log::Error("Readable copy of a paintable texture that is not activated", name());
        return std::make_unique<Texture2D>(0, 0);
    }
    auto copy = std::make_unique<Texture2D>(_current->width(), _current->height());
    copy->SetPixels32(_current->GetPixels32());
    copy->Apply();
    return copy;
}

void PaintableTexture::Clear()
{
    if (!_current)
        return;
    // The saved preview pixels must go too, or the end-of-frame restore would undo the clear.
    _previewBase.clear();
    _previewRestore.Reset();
    _current->Fill(Color32(ClearColor));
    _current->Apply();
}

void PaintableTexture::Activate(PaintableMesh& owner)
{
    _owner = &owner;
    if (Width <= 0 || Height <= 0) {
        Log::Error("Paintable texture size must be positive", name());
        Width = std::max(Width, 1);
        Height = std::max(Height, 1);
    }
    _current = std::make_shared<Texture2D>(Width, Height);
    _current->SetName(Slot.Name);
    _current->SetWrapMode(TextureWrapMode::Clamp);
    _current->Fill(Color32(ClearColor));
    _current->Apply();
    ResampleMask();
    Bind(_current);
}

void PaintableTexture::Deactivate()
{
    // Must run while the pixels still exist; it also drops the end-of-frame callback.
    RestorePreview();
    if (_current)
        Bind(nullptr);
    _current.reset();
    _maskBytes.clear();
    _owner.Reset();
}

void PaintableTexture::Bind(const std::shared_ptr<Texture>& texture)
{
    // The material in the slot as it is now: elements keep their own instance there.
    auto* renderer = GetComponent<MeshRenderer>();
    if (!renderer)
        return;
    const auto& materials = renderer->sharedMaterials();
    if (Slot.Index < 0 || Slot.Index >= static_cast<int>(materials.size()) || !materials[Slot.Index]) {
        if (texture)
            Log::Warning("Paintable texture slot " + std::to_string(Slot.Index) + " has no material", name());
        return;
    }
    materials[Slot.Index]->SetTexture(Slot.Name, texture);
}

std::span<Color32> PaintableTexture::BeginPaint(bool preview)
{
    if (!_current)
        return {};
    // Only the first preview hit since the last restore saves the pixels; later ones paint on top,
    // and all vanish together.
    if (preview && _previewBase.empty()) {
        _previewBase = _current->GetPixels32();
        if (World* w = world())
            _previewRestore = w->endOfFrame().Add([this] { RestorePreview(); });
    } else if (!preview) {
        RestorePreview(); // a real hit lands on the real pixels
    }
    return _current->MutablePixels();
}

void PaintableTexture::EndPaint(bool preview)
{
    if (!_current)
        return;
    _current->Apply();
    _onModified.Invoke(preview);
}

void PaintableTexture::RestorePreview()
{
    if (_previewBase.empty())
        return;
    if (_current)
    {
        _current->SetPixels32(_previewBase);
        _current->Apply();
    }
    _previewBase.clear();
    _previewRestore.Reset();
}

void PaintableTexture::OnDestroy()
{
    // Unregister first: Deactivate forgets the owner.
    if (PaintableMesh* owner = _owner.get())
        owner->Unregister(this);
    Deactivate();
}

} // namespace Engine
