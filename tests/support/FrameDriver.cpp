#include "tests/support/FrameDriver.h"

#include "engine/io/Application.h"

namespace Engine::Testing {

FrameDriver::FrameDriver()
{
    Application::SetPersistentDataPath(_data.Path());
    _log = std::make_unique<LogCapture>();
    _world = std::make_unique<World>();
    _scene = &_world->CreateScene("Test");
    _scene->Start();
}

FrameDriver::~FrameDriver()
{
    _world.reset();
    _log.reset();
    Application::SetPersistentDataPath("");
}

} // namespace Engine::Testing
