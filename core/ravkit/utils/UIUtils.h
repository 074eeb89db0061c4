#pragma once

namespace Ravkit::Modules::Utils {

class UIUtils {
public:
    // Whether the mouse or any touch is down over a UI element, so the game's own input should
    // leave it alone.
    static bool IsPointerOverUI();
};

} // namespace Ravkit::Modules::Utils
