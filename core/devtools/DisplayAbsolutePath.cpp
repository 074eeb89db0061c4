/*
 * Rewrites the label every frame from the device's current deep link.
 */
#include "core/devtools/DisplayAbsolutePath.h"

#include "engine/io/Device.h"
#include "engine/ui/Label.h"

namespace Core::DevTools {

void DisplayAbsolutePath::Update()
{
    if (_label) _label->SetText(Engine::Device::deepLink());
}

} // namespace Core::DevTools
