#pragma once

namespace UI {

enum class EResourcesPanelMode { Compact = 0, Large = 1 };

} // namespace UI
