#pragma once
// Turns a job template (or a freshly generated job) into a playable job of its own.
#include "career/jobs/GameJob.h"

#include <memory>

namespace Engine {
class DiContainer;
}
namespace Core::Catalogues {
class CarsCollection;
class PredefinedCarPaintColors;
} // namespace Core::Catalogues

namespace Career {

class PrepareGameJobUtil {
public:
    PrepareGameJobUtil() = default;
    PrepareGameJobUtil(Core::Catalogues::PredefinedCarPaintColors& colors, const Core::Catalogues::CarsCollection& cars)
        : _colors(&colors), _cars(&cars) {}

    void Inject(Engine::DiContainer& container);

    // A copy with new job and car identities, no stage completed, a catalogue car when the
    // template names none, its paint drawn when still to be drawn, and the leaves drawn.
    std::shared_ptr<GameJob> Prepare(const GameJob& gameJob) const;

private:
    Core::Catalogues::PredefinedCarPaintColors* _colors = nullptr;
    const Core::Catalogues::CarsCollection* _cars = nullptr;
};

} // namespace Career
