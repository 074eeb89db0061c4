#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

struct Recorder final : IWorldSystem {
    Recorder(std::vector<std::string>& log, std::string name) : Log(log), Name(std::move(name)) {}
    void OnUIEvents() override { Log.push_back(Name + " ui"); }
    void OnAfterUpdate() override { Log.push_back(Name + " update"); }
    std::vector<std::string>& Log;
    std::string Name;
};

// Adds systems while the World walks them, as a click that opens the first canvas does.
struct Spawner final : IWorldSystem {
    Spawner(World& world, std::vector<std::string>& log) : TheWorld(world), Log(log) {}
    void OnUIEvents() override
    {
        if (Spawned)
            return;
        Spawned = true;
        for (int i = 0; i < 20; ++i)
            TheWorld.EmplaceSystem<Recorder>(Log, "new" + std::to_string(i));
    }
    World& TheWorld;
    std::vector<std::string>& Log;
    bool Spawned = false;
};

TEST(WorldSystems, SystemsAddedDuringAPhaseJoinSafely)
{
    World world;
    world.CreateScene("Test").Start();
    std::vector<std::string> log;
    world.EmplaceSystem<Spawner>(world, log);
    world.Step();
    // The new systems join the phase that added them and every later one.
    ASSERT_EQ(log.size(), 40u);
    EXPECT_EQ(log.front(), "new0 ui");
    EXPECT_EQ(log.back(), "new19 update");
}

} // namespace
