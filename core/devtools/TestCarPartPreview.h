#pragma once
// Developer tool: a picture and a tuning part to try a preview with; it does nothing by itself.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace Engine {
class UiImage;
} // namespace Engine

namespace Core::DevTools {

class TestCarPartPreview : public Engine::Component {
public:
    Engine::Ref<Engine::UiImage> RawImage;
    std::string CarPartId;
};

} // namespace Core::DevTools
