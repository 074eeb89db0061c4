/*
 * Holds the pixels in one row-major array and converts them to and from float colours, images and
 * encoded files. Single-pixel reads wrap out-of-range coordinates, while writes drop them. Pixel
 * setters leave the version alone, so a batch of them needs one Apply at the end, whereas
 * Reinitialize and a successful LoadImage bump it through SetSize. Encoding goes through ToImage
 * and decoding through LoadImage, which both turn the row order over.
 */
#include "engine/render/Texture2D.h"

#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"

#include <algorithm>
#include <cstring>

namespace Engine {

Texture2D::Texture2D(int width, int height) : Texture(width, height)
{
    // Reads the size back through the accessors, not the parameters, because the base class has
    // already raised negatives to 0. The cast widens the product before it could overflow an int.
    _pixels.assign(static_cast<std::size_t>(this->width()) * this->height(), Color32{0, 0, 0, 0});
}

void Texture2D::Reinitialize(int width, int height)
{
    SetSize(width, height);
    _pixels.assign(static_cast<std::size_t>(this->width()) * this->height(), Color32{0, 0, 0, 0});
}

int Texture2D::WrapCoordinate(int value, int size) const
{
    if (value >= 0 && value < size)
        return value;
    switch (wrapMode()) {
    case TextureWrapMode::Repeat:
        // A C++ remainder keeps the sign of the dividend, hence the second step: with size 4, -1
        // gives -1 and then 3.
        return ((value % size) + size) % size;
    case TextureWrapMode::Mirror: {
        int period = size * 2;
        // The period covers the texture and its reversed copy: with size 4 it is 8, so 5 maps to 8
        // - 1 - 5 = 2, and -1 becomes 7 and then 0.
        int m = ((value % period) + period) % period;
        return m < size ? m : period - 1 - m;
    }
    case TextureWrapMode::Clamp:
        break;
    }
    return std::clamp(value, 0, size - 1);
}

Color32 Texture2D::GetPixel32(int x, int y) const
{
    // Guards the wrapping below, which would take a remainder by a zero size or clamp to an upper
    // bound of -1.
    if (_pixels.empty())
        return Color32{0, 0, 0, 0};
    x = WrapCoordinate(x, width());
    y = WrapCoordinate(y, height());
    return _pixels[static_cast<std::size_t>(y) * width() + x];
}

Color Texture2D::GetPixel(int x, int y) const
{
    return Color(GetPixel32(x, y));
}

void Texture2D::SetPixel32(int x, int y, Color32 color)
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    _pixels[static_cast<std::size_t>(y) * width() + x] = color;
}

void Texture2D::SetPixel(int x, int y, const Color& color)
{
    SetPixel32(x, y, Color32(color));
}

std::vector<Color> Texture2D::GetPixels() const
{
    std::vector<Color> result;
    result.reserve(_pixels.size());
    for (Color32 pixel : _pixels)
        result.push_back(Color(pixel));
    return result;
}

void Texture2D::SetPixels32(std::span<const Color32> pixels)
{
    // The copy below writes as many elements as the span has, so a longer span would run past the
    // end of the array.
    if (pixels.size() != _pixels.size()) {
        Log::Error("SetPixels32 called with invalid number of pixels in the array", name());
        return;
    }
    std::copy(pixels.begin(), pixels.end(), _pixels.begin());
}

void Texture2D::SetPixels(std::span<const Color> pixels)
{
    if (pixels.size() != _pixels.size()) {
        Log::Error("SetPixels called with invalid number of pixels in the array", name());
        return;
    }
    std::transform(pixels.begin(), pixels.end(), _pixels.begin(), [](const Color& c) { return Color32(c); });
}

void Texture2D::Fill(Color32 color)
{
    std::fill(_pixels.begin(), _pixels.end(), color);
}

Image Texture2D::ToImage() const
{
    Image image;
    image.Width = width();
    image.Height = height();
    image.Rgba.resize(_pixels.size() * 4);
    const std::size_t rowBytes = static_cast<std::size_t>(width()) * 4;
    for (int y = 0; y < height(); ++y) {
        // Image row 0 is the texture's top row: at height 4, y = 0 reads texture row 3 and y = 3
        // reads row 0.
        const Color32* row = _pixels.data() + static_cast<std::size_t>(height() - 1 - y) * width();
        std::uint8_t* out = image.Rgba.data() + y * rowBytes;
        for (int x = 0; x < width(); ++x) {
            out[x * 4 + 0] = row[x].r;
            out[x * 4 + 1] = row[x].g;
            out[x * 4 + 2] = row[x].b;
            out[x * 4 + 3] = row[x].a;
        }
    }
    return image;
}

void Texture2D::LoadImage(const Image& image)
{
    // The signs are tested first because the unsigned product could hide them: -1 by -1 wraps
    // round to one pixel and would match 4 bytes.
    if (image.Width < 0 || image.Height < 0
        || image.Rgba.size() != static_cast<std::size_t>(image.Width) * image.Height * 4) {
        Log::Error("LoadImage: the image's size does not match its pixels", name());
        return;
    }
    Reinitialize(image.Width, image.Height);
    const std::size_t rowBytes = static_cast<std::size_t>(width()) * 4;
    for (int y = 0; y < height(); ++y) {
        const std::uint8_t* in = image.Rgba.data() + static_cast<std::size_t>(height() - 1 - y) * rowBytes;
        Color32* row = _pixels.data() + static_cast<std::size_t>(y) * width();
        for (int x = 0; x < width(); ++x)
            row[x] = Color32{in[x * 4 + 0], in[x * 4 + 1], in[x * 4 + 2], in[x * 4 + 3]};
    }
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes)
{
    std::optional<Image> image = ImageCodec::Decode(bytes);
    if (!image)
        return false;
    LoadImage(*image);
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const
{
    return ImageCodec::EncodePng(ToImage());
}

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int quality) const
{
    return ImageCodec::EncodeJpg(ToImage(), quality);
}

} // namespace Engine
