#pragma once
// A window pane; the car lists only the windows that are nobody's connected window.
#include "car/elements/ICarElementCameraTarget.h"
#include "car/elements/ICarWindowDirt.h"
#include "car/elements/ICarWindowReplacable.h"
#include "car/elements/ICarWindowWetness.h"

#include <vector>

namespace Cars::CarElements {

class ICarWindow : public virtual ICarElementCameraTarget,
                   public virtual ICarWindowDirt,
                   public virtual ICarWindowWetness,
                   public virtual ICarWindowReplacable {
public:
    // Cleaned share the window stage requires.
    virtual float CompleteThreshold() const = 0;
    // Windows that act with this one; may hold empty entries.
    virtual const std::vector<ICarWindow*>& ConnectedWindows() const = 0;
    virtual void SetWindowPaintable(bool paintable) = 0;
    virtual void SetFullWet() = 0;
};

} // namespace Cars::CarElements
