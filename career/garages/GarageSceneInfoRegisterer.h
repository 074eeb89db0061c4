#pragma once
// Hands the garage scene's data to the garage controller when the scene starts.
#include "career/garages/GarageSceneData.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

#include <memory>

namespace Career {

class GarageController;

class GarageSceneInfoRegisterer : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void SetGarageSceneData(std::shared_ptr<GarageSceneData> data) { _garageSceneData = std::move(data); }
    const std::shared_ptr<GarageSceneData>& garageSceneData() const { return _garageSceneData; }

    void Start() override;

private:
    std::shared_ptr<GarageSceneData> _garageSceneData;
    GarageController* _garageController = nullptr;
};

} // namespace Career
