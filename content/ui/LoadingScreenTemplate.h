#pragma once
#include "engine/di/Template.h"

namespace Content {

// The loading overlay: full-screen art, a dark band with the loading text and the bar.
Engine::Template LoadingScreenTemplate();

} // namespace Content
