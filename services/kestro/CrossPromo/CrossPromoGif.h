#pragma once
// An animated promo picture; nothing fills it yet.
#include "engine/render/Texture2D.h"

#include <memory>
#include <vector>

namespace kestro::CrossPromo {

class CrossPromoGif {
public:
    struct Frame {
        std::shared_ptr<Engine::Texture2D> Texture;
        float Duration = 0.0f;
    };

    int Width = 0;
    int Height = 0;
    std::vector<Frame> Frames;
};

} // namespace kestro::CrossPromo
