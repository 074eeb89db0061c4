/*
 * Places a preview instance by the local position, rotation and scale stored on its CarPartModel,
 * then paints it with the current PaintColor; an instance without that component is left as it is.
 */
#include "ui/gameplay/TuningPartPreviewProcessor.h"

#include "car/tuning/CarPartModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace UI {

void TuningPartPreviewProcessor::Process(Engine::GameObject& instance)
{
    auto* model = instance.GetComponent<Cars::Tuning::CarPartModel>();
    if (!model) return;
    instance.transform()->SetLocalPosition(model->ModelLocalPosition);
    instance.transform()->SetLocalRotation(model->ModelLocalRotation);
    instance.transform()->SetLocalScale(model->ModelLocalScale);
    model->SetCarPaintColor(PaintColor);
}

} // namespace UI
