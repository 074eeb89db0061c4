/*
 * Gives each test its own world with one started scene, and wraps the calls that advance it. Time
 * moves only when a test steps, so what happens between two steps is under its control.
 */
#pragma once
// Test fixture: a World driven with a fixed step, a temporary persistent-data folder, captured
// log lines.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Engine::Testing {

class FrameDriver : public ::testing::Test {
protected:
    FrameDriver();
    ~FrameDriver() override;

    World& world() { return *_world; }
    Scene& scene() { return *_scene; }
    LogCapture& log() { return *_log; }
    const std::string& dataPath() const { return _data.Path(); }

    void Step(int frames = 1) { _world->StepFrames(frames); }
    void StepSeconds(double seconds) { _world->StepSeconds(seconds); }
    bool RunUntil(const std::function<bool()>& pred, int maxFrames = 600) { return _world->RunUntil(pred, maxFrames); }

    GameObject* Create(const std::string& name, Transform* parent = nullptr, bool active = true)
    {
        return GameObject::Create(name, parent, active);
    }

private:
    // Members are destroyed after the destructor body, so the folder outlasts the world that may
    // still use it.
    TestSupport::TempFolder _data;
    std::unique_ptr<LogCapture> _log;
    std::unique_ptr<World> _world;
    // Borrowed from _world and valid only as long as it.
    Scene* _scene = nullptr;
};

} // namespace Engine::Testing
