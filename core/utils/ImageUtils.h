#pragma once
// Sizing images against their parent rectangle; every operation sets the size delta, never the
// scale. Failures are logged and leave the image unchanged.
namespace Engine {
class RawImage;
class UiImage;
} // namespace Engine

namespace Utils {

class ImageUtils {
public:
    static void SetAlpha(Engine::UiImage& image, float alpha);
    // The whole image fits inside the parent, aspect kept.
    static void FitToParent(Engine::RawImage& image);
    // The image covers the parent, aspect kept; the overflow is cut by the parent.
    static void FitToParent(Engine::UiImage& image);
    static void FitToParentWithMaxScale(Engine::UiImage& image, float maxScale);
    static void FitToWidth(Engine::UiImage& image, float width);
    static void FitToHeight(Engine::UiImage& image, float height);
};

} // namespace Utils
