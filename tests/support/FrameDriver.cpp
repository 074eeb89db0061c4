#include "tests/support/FrameDriver.h"

#include <atomic>
#include <random>

namespace Engine::Testing {

TempFolder::TempFolder()
{
    static std::atomic<int> counter{0};
    std::random_device rd;
    auto name = "detailer-test-" + std::to_string(rd()) + "-" + std::to_string(counter++);
    _path = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(_path);
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

FrameDriver::FrameDriver()
{
    _log = std::make_unique<LogCapture>();
    _world = std::make_unique<World>();
    _scene = &_world->CreateScene("Test");
    _scene->Start();
}

FrameDriver::~FrameDriver()
{
    _world.reset();
    _log.reset();
}

} // namespace Engine::Testing
