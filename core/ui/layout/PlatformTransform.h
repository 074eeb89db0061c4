#pragma once
// Per device class, a different anchored position and scale for one UI element.
#include "core/ravkit/devicedetector/MobileDevices.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace UI {

class PlatformTransform : public Engine::Component {
public:
    using MobileDevices = Ravkit::Modules::MobileDeviceDetector::MobileDevices;

    struct Values {
        Engine::Ref<Engine::RectTransform> Transform; // empty: the component's own rectangle
        MobileDevices Device = MobileDevices::Unknown;
        bool EnableAnchoredPosition = true;
        Engine::Vector2 AnchoredPosition;
        bool EnableLocalScale = true;
        Engine::Vector3 LocalScale = Engine::Vector3::one();
    };

    void SetPlatforms(std::vector<Values> platforms) { _platforms = std::move(platforms); }

    // Applies the entry of this device class (the first entry when none matches).
    void Apply(MobileDevices device);

    void OnEnable() override;

private:
    std::vector<Values> _platforms;
};

} // namespace UI
