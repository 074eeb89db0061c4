/*
 * Builds the test world after the data path and device defaults are set, and undoes that global
 * state afterwards.
 */
#include "tests/support/FrameDriver.h"

#include "engine/io/Application.h"
#include "engine/io/Device.h"

namespace Engine::Testing {

FrameDriver::FrameDriver()
{
    Application::SetPersistentDataPath(_data.Path());
    Device::ResetToDefaults();
    _log = std::make_unique<LogCapture>();
    _world = std::make_unique<World>();
    _scene = &_world->CreateScene("Test");
    _scene->Start();
}

FrameDriver::~FrameDriver()
{
    // The world goes first, so lines logged during its teardown still reach the capture.
    _world.reset();
    _log.reset();
    Application::SetPersistentDataPath("");
    Application::ClearQuitRequest();
    Device::ResetToDefaults();
}

} // namespace Engine::Testing
