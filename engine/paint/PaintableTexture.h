#pragma once
// One painted texture of a mesh object: bound to a material slot (index and texture property
// name), painted by painters of its group through its UV set. Its pixels exist from the
// PaintableMesh's activation on, filled with the clear colour.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class PaintableMesh;

enum class PaintableUv { First = 0, Second = 1, Third = 2, Fourth = 3 };
enum class PaintableFormat { RGBA32 };

struct PaintableSlot {
    int Index = 0;            // material index in the renderer
    std::string Name = "_MainTex"; // texture property in that material
};

class PaintableTexture : public Component {
public:
    // -- settings (read at activation; size and slot changes need a new activation)
    PaintableSlot Slot;
    int Group = 0;
    int Width = 256;
    int Height = 256;
    Color ClearColor = Color::white();
    PaintableUv Coord = PaintableUv::First;
    PaintableFormat Format = PaintableFormat::RGBA32;
    bool UndoRedo = false; // no history is kept either way
    bool MipMaps = false;  // painted textures have no mip maps

    // White texels of the local mask allow paint, black ones block it (red channel, scaled
    // to this texture's size). None allows paint everywhere.
    void SetLocalMask(std::shared_ptr<Texture2D> mask);
    const std::shared_ptr<Texture2D>& localMask() const { return _localMask; }

    // -- state
    bool activated() const { return _current != nullptr; }
    // The texture painted into; the material slot holds it while activated.
    const std::shared_ptr<Texture2D>& current() const { return _current; }
    // A CPU-readable copy of the current pixels; the caller owns it.
    std::unique_ptr<Texture2D> GetReadableCopy() const;
    // Fills with the clear colour; raises no OnModified.
    void Clear();

    // Raised once per hit that painted this texture (the flag: a preview hit).
    EventSink<bool> OnModified() { return _onModified; }

    // -- used by PaintableMesh and the painters
    void Activate(PaintableMesh& owner);
    void Deactivate();
    PaintableMesh* owner() const { return _owner.get(); }
    // Pixels to paint into; a preview hit first keeps a copy to restore at the end of the frame.
    std::span<Color32> BeginPaint(bool preview);
    // Marks the pixels changed and raises OnModified.
    void EndPaint(bool preview);
    // Per-texel local mask bytes (0..255), empty when there is no mask.
    const std::vector<uint8_t>& maskBytes() const { return _maskBytes; }

    void OnDestroy() override;

private:
    void Bind(const std::shared_ptr<Texture>& texture);
    void ResampleMask();
    void RestorePreview();

    Ref<PaintableMesh> _owner;
    std::shared_ptr<Texture2D> _current;
    std::shared_ptr<Texture2D> _localMask;
    std::vector<uint8_t> _maskBytes;
    std::vector<Color32> _previewBase; // pixels before this frame's preview hits
    ScopedSubscription _previewRestore;
    Event<bool> _onModified;
};

} // namespace Engine
