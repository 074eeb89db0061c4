#pragma once
// Debug screenshots: P writes the screen as "QZV_<local time>.png" into the persistent folder.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/routines/Routine.h"

#include <string>

namespace Core::UserInput {
class IKeyboard;
} // namespace Core::UserInput

namespace Utils {

class ScreenshotTool : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;

    void Screenshot(const std::string& filename);
    void Update() override;

private:
    Engine::Routine Co_CaptureScreenshoot(std::string filename);

    const Core::UserInput::IKeyboard* _keyboard = nullptr;
};

} // namespace Utils
