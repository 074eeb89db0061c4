#pragma once
// Fits a tuning part's model for its preview: its own placement and the paint colour of the
// car being tuned, read when the part is drawn.
#include "engine/core/Color.h"
#include "ui/gameplay/PreviewOrder.h"

namespace UI {

class TuningPartPreviewProcessor : public IPreviewObjectProcessor {
public:
    Engine::Color PaintColor{1.0f, 0.2784314f, 0.2784314f, 1.0f};
    void Process(Engine::GameObject& instance) override;
};

} // namespace UI
