/*
 * Names a popup's stages; their numbers do not follow the running order of Showing, Visible,
 * Hidding, Hidden.
 */
#pragma once

namespace UI {

enum class EPopupState { Showing = 0, Hidding = 1, Visible = 2, Hidden = 3 };

} // namespace UI
