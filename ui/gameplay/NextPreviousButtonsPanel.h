#pragma once
// The previous and next camera-view buttons of a detailing stage, each labelled with how far
// its view turns, snapped to 30, 45, 90 or 180 degrees.
#include "core/ui/APanel.h"

namespace UI {

class NextPreviousButtonsPanel : public APanel {
public:
    void SetAngles(float previous, float next)
    {
        _previousAngle = Snap(previous);
        _nextAngle = Snap(next);
    }
    int PreviousAngle() const { return _previousAngle; }
    int NextAngle() const { return _nextAngle; }

    static int Snap(float degrees)
    {
        int best = 30;
        for (int step : {30, 45, 90, 180})
            if (Distance(degrees, step) < Distance(degrees, best)) best = step;
        return best;
    }

private:
    static float Distance(float degrees, int step) { return degrees > step ? degrees - step : step - degrees; }

    int _previousAngle = 0;
    int _nextAngle = 0;
};

} // namespace UI
