/*
 * Picks the layout entry for the detected device and applies its position and scale to a
 * rectangle. This happens at each enabling, so values changed in between are overwritten.
 */
#include "core/ui/layout/PlatformTransform.h"

#include "core/ravkit/devicedetector/DeviceDetector.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace UI {
namespace {

const char* DeviceName(PlatformTransform::MobileDevices device)
{
    using D = PlatformTransform::MobileDevices;
    switch (device) {
    case D::Unknown: return "Unknown";
    case D::IPhone: return "IPhone";
    case D::IPhoneX: return "IPhoneX";
    case D::IPad: return "IPad";
    }
    // Reached only by a value outside the listed enumerators.
    return "Unknown";
}

} // namespace

void PlatformTransform::OnEnable()
{
    Apply(Ravkit::Modules::MobileDeviceDetector::DeviceDetector::Detect());
}

void PlatformTransform::Apply(MobileDevices device)
{
    // An element authored without entries keeps its place instead of reading past the list.
    if (_platforms.empty()) {
        Engine::Log::Error("PlatformTransform has no device settings: " + name());
        return;
    }
    // The first match wins if a device is listed twice.
    auto it = std::find_if(_platforms.begin(), _platforms.end(), [device](const Values& v) { return v.Device == device; });
    if (it == _platforms.end()) {
        Engine::Log::Info(Engine::Format("Couldn't find a proper device settings({0}), getting first from the list",
                                         DeviceName(device)));
        // The list is known not to be empty here, so a first entry exists.
        it = _platforms.begin();
    }
    // An entry may name another rectangle to adjust; otherwise the component's own is used.
    Engine::RectTransform* target = it->Transform ? it->Transform.get() : dynamic_cast<Engine::RectTransform*>(transform());
    if (!target) {
        Engine::Log::Error("Transform is not RectTransform!");
        return;
    }
    // Position and scale are switched separately, so an entry can change one and keep the other.
    if (it->EnableAnchoredPosition)
        target->SetAnchoredPosition(it->AnchoredPosition);
    if (it->EnableLocalScale)
        target->SetLocalScale(it->LocalScale);
}

} // namespace UI
