/*
 * Compares the world's component query with a direct walk of its scenes through a long run of
 * changes. The fixture builds roots a and b and a child under a, each carrying a Probe, and the
 * test applies one change after another to that same world. The query also runs just before each
 * change, so a result held from then would show up as stale in the comparison that follows.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SceneQuery.h"
#include "tests/support/FrameDriver.h"

#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using Engine::Testing::FrameDriver;

namespace {

class Probe : public Component {};

// The query as a fresh walk of every scene, what a kept walk must always agree with.
std::vector<Probe*> WalkNow(World& world)
{
    std::vector<Probe*> found;
    for (Scene* scene : world.scenes())
        for (GameObject* root : scene->GetRootGameObjects())
            for (Probe* probe : root->GetComponentsInChildren<Probe>(false))
                if (probe->enabled())
                    found.push_back(probe);
    return found;
}

class SceneQueryTest : public FrameDriver {
protected:
    SceneQueryTest()
    {
        a = Create("a");
        b = Create("b");
        child = Create("child", a->transform());
        pa = a->AddComponent<Probe>();
        pb = b->AddComponent<Probe>();
        pc = child->AddComponent<Probe>();
    }
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    GameObject* child = nullptr;
    Probe* pa = nullptr;
    Probe* pb = nullptr;
    Probe* pc = nullptr;
};

TEST_F(SceneQueryTest, AKeptWalkFollowsEveryChangeOfTheScenes)
{
    // The order follows the hierarchy, not the order of creation: a's child comes before the
    // second root b, although b was created first.
    EXPECT_EQ(FindEnabledComponents<Probe>(world()), (std::vector<Probe*>{pa, pc, pb}));
    // Filled by the row that adds two roots and used by the row after it, so those two must stay
    // in this order.
    GameObject* kept = nullptr;
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"disabling a component", [&] { pc->SetEnabled(false); }},
        {"enabling it again", [&] { pc->SetEnabled(true); }},
        {"deactivating a parent", [&] { a->SetActive(false); }},
        {"activating it again", [&] { a->SetActive(true); }},
        {"moving a root first", [&] { b->transform()->SetSiblingIndex(0); }},
        {"re-parenting", [&] { b->transform()->SetParent(child->transform()); }},
        {"adding a component", [&] { a->AddComponent<Probe>(); }},
        {"adding an object", [&] { Create("late", a->transform())->AddComponent<Probe>(); }},
        {"adding to an inactive object", [&] { Create("asleep", nullptr, false)->AddComponent<Probe>(); }},
        {"destroying a component", [&] { DestroyImmediate(pa); }},
        {"destroying an object at the end of the frame", [&] { Destroy(child); Step(); }},
        {"adding two roots", [&] {
             Create("first")->AddComponent<Probe>();
             kept = Create("kept");
             kept->AddComponent<Probe>();
         }},
        {"keeping the later one across scenes (it goes before the other)", [&] { kept->DontDestroyOnLoad(); }},
    };
    // The changes pile up and are not undone as a set, so a row starts from the state the earlier
    // rows left. For example, pa may not be used after the row that destroys it.
    for (const auto& c : changes) {
        FindEnabledComponents<Probe>(world()); // walked and kept before the change
        c.change();
        EXPECT_EQ(FindEnabledComponents<Probe>(world()), WalkNow(world())) << c.what;
    }
}

} // namespace
