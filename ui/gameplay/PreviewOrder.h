#pragma once
// What one preview request asks for: the asset, the picture's size, how the camera frames it,
// whether the picture may be kept on disk, and a hook run on the object before it is drawn.
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
} // namespace Engine

namespace UI {

struct PreviewCameraSettings {
    Engine::Vector3 CameraPosition{1.0f, 1.0f, 1.0f};
    Engine::Quaternion CameraRotation = Engine::Quaternion::identity();
    float Fov = 70.0f;
    bool OffsetFromBoundsCenter = false;
    bool LookAtCenter = true;
    bool FitInFrame = true;
    float CameraRollAngle = 0.0f;
    float ZNear = 0.1f;
    float ZFar = 1000.0f;
};

class IPreviewObjectProcessor {
public:
    virtual ~IPreviewObjectProcessor() = default;
    virtual void Process(Engine::GameObject& instance) = 0;
};

struct PreviewOrder {
    std::string Id; // with its kind prefix: "tool_" + skin id, "carpart_" + part id
    int Width = 256;
    int Height = 256;
    std::string Asset; // address of the template to draw
    bool DisableCaching = false;
    std::shared_ptr<IPreviewObjectProcessor> PreviewObjectProcessor;
    PreviewCameraSettings CameraSettings;

    static std::string GenerateId(const std::string& id, int width, int height)
    {
        return id + "_" + std::to_string(width) + "x" + std::to_string(height);
    }
    std::string CombinedId() const { return GenerateId(Id, Width, Height); }
};

} // namespace UI
