#pragma once
// Connects the attribution SDK when it starts and on every resume, each time with the consent
// stored at that moment. A second initializer removes itself.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace Services {

class AttributionInit : public Engine::Component {
public:
    static AttributionInit* Instance() { return _instance.get(); }

    // The SDK keys: 32 characters from A to Z and 0 to 9 each.
    std::string AndroidKey = "QZV7K2M9D4T8R1X6B3N5P0W2H8J4L6C1";
    std::string IosKey = "QZV3F8A1S6G2Y9E4U7I0O5V1Z3Q8W6K2";

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    void Begin();

private:
    void RemoveSelf();

    static inline Engine::Ref<AttributionInit> _instance;
};

} // namespace Services
