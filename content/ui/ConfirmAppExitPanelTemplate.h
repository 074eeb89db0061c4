#pragma once
#include "engine/di/Template.h"

namespace Content {

// The quit confirmation: a dimmed screen with a card, a question and two buttons.
Engine::Template ConfirmAppExitPanelTemplate();

} // namespace Content
