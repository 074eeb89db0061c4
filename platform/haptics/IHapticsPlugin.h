#pragma once

namespace Platform {

// A haptics plugin of the kind phones without a raw vibrator API offer: feedback generators for
// notifications and impacts.
class IHapticsPlugin {
public:
    enum class ENotification { Success, Warning, Failure };
    enum class EImpact { Light, Medium, Heavy };

    virtual ~IHapticsPlugin() = default;

    virtual void NotificationFeedback(ENotification type) = 0;
    virtual void ImpactFeedback(EImpact style) = 0;
};

} // namespace Platform
