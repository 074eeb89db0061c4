#pragma once
// A texture whose RGBA8 pixels live on the CPU. Pixel (0, 0) is the bottom-left corner and
// rows run bottom to top, as UV (0, 0) samples. Pixel writes show on the GPU after Apply().
#include "engine/core/Color.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

struct Image;

class Texture2D final : public Texture {
public:
    // Starts filled with (0, 0, 0, 0); negative sizes count as 0.
    Texture2D(int width, int height);

    // Drops the pixels and starts again at the new size.
    void Reinitialize(int width, int height);

    // Out-of-range coordinates follow the wrap mode (clamp, repeat or mirror).
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    // Out-of-range writes are ignored.
    void SetPixel(int x, int y, const Color& color);
    void SetPixel32(int x, int y, Color32 color);

    const std::vector<Color32>& GetPixels32() const { return _pixels; }
    std::vector<Color> GetPixels() const;
    // Needs exactly width * height pixels; otherwise logs an error and changes nothing.
    void SetPixels32(std::span<const Color32> pixels);
    void SetPixels(std::span<const Color> pixels);
    void Fill(Color32 color);
    // Direct access for bulk writers (painting); call Apply() after writing.
    std::span<Color32> MutablePixels() { return _pixels; }

    // Marks the pixels changed so the GPU copy is uploaded again before its next use.
    void Apply() { MarkChanged(); }

    // Images are stored top row first; the texture's rows are flipped to match.
    Image ToImage() const;
    // An image whose pixels do not match its size is refused (logged; the texture unchanged).
    void LoadImage(const Image& image);
    // PNG or JPEG; false (pixels unchanged, error logged) for data that is neither.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> EncodeToPNG() const;
    std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const;

private:
    int WrapCoordinate(int value, int size) const;

    std::vector<Color32> _pixels;
};

} // namespace Engine
