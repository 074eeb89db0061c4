/*
 * Checks injection into trees of game objects and the contexts built on it. Probes write their
 * injection, waking and enabling to a list owned by the fixture, which shows that a new tree is
 * injected in full before its first Awake. The tree builders return an inactive root, so nothing
 * wakes until the container or the test switches it on. Under a plain container, a subtree with an
 * installer gets a child container of its own; scene and project contexts instead run their
 * installers on one container and then start it.
 */
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/di/InstallerComponent.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LambdaInstaller.h"

#include <string>
#include <vector>

using namespace Engine;
using Engine::Testing::MakeInstaller;
using Engine::Testing::FrameDriver;

namespace {

using Events = std::vector<std::string>;
// Set and cleared by the fixture; while it is null, Note drops its line, so objects torn down
// after the fixture's destructor body write nothing.
Events* g_events = nullptr;

void Note(const std::string& line)
{
    if (g_events)
        g_events->push_back(line);
}

struct Counter {
    int value = 0;
};

// Notes its injection and wake-up as "inject <object>", "awake <object>", "enable <object>".
class Probe : public Component, public IInjectable {
public:
    void Inject(DiContainer& c) override
    {
        container = &c;
        // TryResolve and not Resolve, because many tests bind no Counter and the probe must still
        // be injected; the field is then null.
        counter = c.TryResolve<Counter>();
        ++injections;
        Note("inject " + gameObject()->name());
    }
    void Awake() override
    {
        // Fixed at the moment of waking, so an injection that comes later cannot make it true.
        awokeInjected = injections > 0;
        Note("awake " + gameObject()->name());
    }
    void OnEnable() override { Note("enable " + gameObject()->name()); }

    DiContainer* container = nullptr;
    Counter* counter = nullptr;
    // A count and not a flag, so that a second injection shows.
    int injections = 0;
    bool awokeInjected = false;
};

struct IScreen {
    virtual ~IScreen() = default;
};
// IScreen knows nothing of Component, so a binding to it tests whether the container can still
// treat the object as a component.
class LoadingScreen : public Probe, public IScreen {};

// A plain single and a component single that need each other.
class Overlay;
struct Presenter {
    Overlay* overlay = nullptr;
    void Inject(DiContainer& c) { overlay = c.Resolve<Overlay>(); }
};
// The component half of the cycle; each side keeps a pointer to the other.
class Overlay : public Component, public IInjectable {
public:
    void Inject(DiContainer& c) override { presenter = c.Resolve<Presenter>(); }
    Presenter* presenter = nullptr;
};

// -- a car with wheels: each carries an installer and so a context of its own
class Mud : public Component {};

// Records what can be seen from its place in the tree. Each lookup is a TryResolve because some
// are meant to find nothing, such as the mud asked for from the car itself.
class WheelUser : public Component, public IInjectable {
public:
    void Inject(DiContainer& c) override
    {
        mud = c.TryResolve<Mud>();
        carCounter = c.TryResolve<Counter>("car");
        sceneCounter = c.TryResolve<Counter>();
        container = &c;
    }
    Mud* mud = nullptr;
    Counter* carCounter = nullptr;
    Counter* sceneCounter = nullptr;
    DiContainer* container = nullptr;
};

class WheelInstaller : public InstallerComponent {
public:
    void InstallBindings(DiContainer& c) override
    {
        ++installs;
        // Looks on its own object, so each wheel binds its own Mud.
        c.BindInstance(GetComponent<Mud>());
    }
    // Counts the runs, to show that a second injection of the tree does not install again.
    int installs = 0;
};

class CarInstaller : public InstallerComponent {
public:
    void InstallBindings(DiContainer& c) override
    {
        ++installs;
        // Binds the address of a member, so each car offers a different counter and the binding
        // relies on this component staying alive.
        c.BindInstance(counter).WithId("car");
    }
    Counter counter;
    int installs = 0;
};

// Builds one car with three installers: its own and one on each of two wheels. The rims carry none
// and depend on their wheel's container.
GameObject* BuildCar(Transform* parent)
{
    GameObject* car = GameObject::Create("Car", parent, false);
    car->AddComponent<CarInstaller>();
    car->AddComponent<WheelUser>();
    for (const char* name : {"WheelL", "WheelR"}) {
        GameObject* wheel = GameObject::Create(name, car->transform());
        wheel->AddComponent<Mud>();
        wheel->AddComponent<WheelInstaller>();
        // Inactive on its own account, so its user is reached only if injection includes inactive
        // objects.
        GameObject* rim = GameObject::Create(std::string(name) + "Rim", wheel->transform(), false);
        rim->AddComponent<WheelUser>();
    }
    return car;
}

// Builds a root with an active child and an inactive one. Injection should reach three probes, but
// switching the root on wakes only two, since the hidden child stays off.
GameObject* BuildProbeTree(Transform* parent, const std::string& rootName)
{
    GameObject* root = GameObject::Create(rootName, parent, false);
    root->AddComponent<Probe>();
    GameObject* child = GameObject::Create(rootName + ".child", root->transform());
    child->AddComponent<Probe>();
    GameObject* hidden = GameObject::Create(rootName + ".hidden", root->transform(), false);
    hidden->AddComponent<Probe>();
    return root;
}


class TreeInjectionTest : public FrameDriver {
protected:
    TreeInjectionTest() { g_events = &events; }
    ~TreeInjectionTest() override { g_events = nullptr; }
    Events Take() { return std::exchange(events, {}); }

    // Builds objects into a scene that is not the active one.
    template <typename F>
    void BuildIn(Scene& target, F build)
    {
        // New objects go into the active scene, so the target takes that role during the build and
        // the previous scene gets it back afterwards.
        Scene* previous = world().activeScene();
        world().SetActiveScene(&target);
        build();
        world().SetActiveScene(previous);
    }

    Events events;
    DiContainer container;
};

} // namespace

// -- binding kinds that make objects

TEST_F(TreeInjectionTest, FromTemplateTakesTheComponentFromAnInjectedCopy)
{
    Counter counter;
    container.BindInstance(counter);
    container.Bind<IScreen>().To<LoadingScreen>().FromTemplate(
        Template([](Transform* parent) {
            GameObject* root = GameObject::Create("Loading", parent, false);
            GameObject::Create("Art", root->transform())->AddComponent<Probe>();
            GameObject::Create("Overlay", root->transform())->AddComponent<LoadingScreen>();
            // The root itself has neither a Probe nor the wanted component, so the container has
            // to search the children and the root adds no events.
            return root;
        }, true, "loading-screen"));
    EXPECT_TRUE(Take().empty()) << "a single is made on first need";

    auto* screen = dynamic_cast<LoadingScreen*>(container.Resolve<IScreen>());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->gameObject()->name(), "Overlay");
    EXPECT_EQ(screen->counter, &counter);
    EXPECT_TRUE(screen->awokeInjected);
    EXPECT_TRUE(screen->gameObject()->activeInHierarchy());
    // Both injections come before the first Awake: an object may use its neighbours in Awake and
    // find them injected.
    EXPECT_EQ(Take(), (Events{"inject Art", "inject Overlay", "awake Art", "enable Art", "awake Overlay", "enable Overlay"}));
    EXPECT_EQ(container.Resolve<IScreen>(), screen);
    // The second request made no new copy, or its events would be here.
    EXPECT_TRUE(Take().empty());
}

TEST_F(TreeInjectionTest, FromTemplateFindsTheComponentByItsContract)
{
    // No To names a class, so the copy is searched for a component that implements the contract.
    // The plain Probe on the same object does not qualify.
    container.Bind<IScreen>().FromTemplate(Template([](Transform* parent) {
        GameObject* root = GameObject::Create("Loader", parent, false);
        root->AddComponent<Probe>();
        root->AddComponent<LoadingScreen>();
        return root;
    }));
    auto* screen = dynamic_cast<LoadingScreen*>(container.Resolve<IScreen>());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->injections, 1);
}

TEST_F(TreeInjectionTest, FromTemplateKeepsAnInactiveTemplateInactive)
{
    // The false marks the template as inactive, and its copy stays that way.
    container.Bind<Probe>().FromTemplate(Template([](Transform* p) { return BuildProbeTree(p, "Popup"); }, false));
    Probe* probe = container.Resolve<Probe>();
    // Three probes are in the copy, and the one on the root is taken.
    EXPECT_EQ(probe->gameObject()->name(), "Popup");
    EXPECT_FALSE(probe->gameObject()->activeSelf());
    // Injected without a single Awake; the objects can still be woken later with their
    // dependencies in place.
    EXPECT_EQ(Take(), (Events{"inject Popup", "inject Popup.child", "inject Popup.hidden"}));
}

TEST_F(TreeInjectionTest, TemplateWithoutTheComponentThrowsNamingIt)
{
    container.Bind<Overlay>().FromTemplate(Template([](Transform* p) { return GameObject::Create("Empty", p, false); }, true, "empty"));
    try {
        container.Resolve<Overlay>();
        FAIL() << "expected InjectionException";
    } catch (const InjectionException& e) {
        EXPECT_NE(std::string(e.what()).find("Overlay"), std::string::npos) << e.what();
        // The name given to the template appears in the message, quoted.
        EXPECT_NE(std::string(e.what()).find("'empty'"), std::string::npos) << e.what();
    }
    EXPECT_EQ(scene().Find("Empty"), nullptr) << "the useless copy is not left behind";
}

TEST_F(TreeInjectionTest, FromNewObjectAddsTheComponentToANewObjectInjectedBeforeAwake)
{
    // The argument becomes the name of the new object, which is how the test finds it in the
    // scene.
    container.Bind<Probe>().FromNewObject("Screenshots").NonLazy();
    container.Start();
    GameObject* made = scene().Find("Screenshots");
    ASSERT_NE(made, nullptr);
    Probe* probe = made->GetComponent<Probe>();
    EXPECT_EQ(container.Resolve<Probe>(), probe);
    EXPECT_TRUE(probe->awokeInjected);
    EXPECT_EQ(probe->container, &container);
    // Injection comes before Awake even though the component is added to a fresh object and not to
    // a prepared copy.
    EXPECT_EQ(Take(), (Events{"inject Screenshots", "awake Screenshots", "enable Screenshots"}));
}

TEST_F(TreeInjectionTest, ComponentSingleAndPlainSingleInACycleResolve)
{
    // No AsSingle is given, yet the presenter and the test receive the same overlay.
    container.Bind<Overlay>().FromNewObject();
    container.Bind<Presenter>().AsSingle();
    Overlay* overlay = container.Resolve<Overlay>();
    ASSERT_NE(overlay->presenter, nullptr);
    EXPECT_EQ(overlay->presenter->overlay, overlay);
}

TEST_F(TreeInjectionTest, DestroyedObjectsReadAsGone)
{
    GameObject* go = Create("Manager");
    auto* probe = go->AddComponent<Probe>();
    auto* screen = go->AddComponent<LoadingScreen>();
    container.BindInstance(probe);
    // Bound through an interface that has no link to Component, so the container must still notice
    // when the object behind it dies.
    container.Bind<IScreen>().FromInstance(*screen);
    // Queued but destroyed before the start, which must then pass over it.
    container.QueueForInject(*screen);
    container.Bind<Mud>().FromNewObject("MudObject");
    Mud* mud = container.Resolve<Mud>();
    EXPECT_EQ(container.Resolve<Probe>(), probe);

    // Takes both the probe and the screen with it, as they sit on one object.
    DestroyImmediate(go);
    DestroyImmediate(mud->gameObject());
    EXPECT_EQ(container.TryResolve<Probe>(), nullptr);
    EXPECT_EQ(container.TryResolve<IScreen>(), nullptr) << "seen through an interface too";
    EXPECT_EQ(container.TryResolve<Mud>(), nullptr) << "a destroyed single is not made again";
    EXPECT_NO_THROW(container.Start()) << "a destroyed queued object is skipped";
    // Resolve treats a destroyed instance like a missing binding and throws, where TryResolve
    // returns null.
    EXPECT_THROW(container.Resolve<Probe>(), InjectionException);
}

TEST_F(TreeInjectionTest, OneSingleMadeTwoWaysThrows)
{
    container.Bind<LoadingScreen>().FromNewObject();
    container.Bind<IScreen>().To<LoadingScreen>().FromTemplate(Template([](Transform* p) { return BuildProbeTree(p, "X"); }));
    // Both bindings lead to the same LoadingScreen single but give different ways to make it. The
    // start reports this although neither is marked NonLazy.
    EXPECT_THROW(container.Start(), InjectionException);
}

// -- trees

TEST_F(TreeInjectionTest, InstantiateWithInjectionInjectsEveryComponentThenWakesTheTree)
{
    Counter counter;
    container.BindInstance(counter);
    GameObject* parent = Create("Panels");
    GameObject* root = container.InstantiateWithInjection(Template([](Transform* p) { return BuildProbeTree(p, "Card"); }), parent->transform());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->transform()->parent(), parent->transform());
    // The hidden child is injected but does not wake. Injection covers the whole tree first; then
    // Awake and OnEnable run as a pair per object.
    EXPECT_EQ(Take(), (Events{"inject Card", "inject Card.child", "inject Card.hidden", "awake Card", "enable Card",
                              "awake Card.child", "enable Card.child"}));
    for (auto* probe : root->GetComponentsInChildren<Probe>(true))
        EXPECT_EQ(probe->counter, &counter) << probe->gameObject()->name();
}

TEST_F(TreeInjectionTest, InstantiateWithInjectionOfAnEmptyTemplateLogsAndReturnsNull)
{
    EXPECT_EQ(container.InstantiateWithInjection(Template([](Transform*) -> GameObject* { return nullptr; }, true, "gone")), nullptr);
    // A template without a builder is handled like one whose builder returns null: an error is
    // logged and null comes back, with no exception.
    EXPECT_EQ(container.InstantiateWithInjection(Template()), nullptr);
    EXPECT_EQ(log().Count(LogLevel::Error), 2);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "DiContainer: the template 'gone' built nothing"));
}

TEST_F(TreeInjectionTest, InjectGameObjectInjectsAnExistingTreeInactivePartsIncluded)
{
    GameObject* root = BuildProbeTree(nullptr, "Panel");
    root->SetActive(true);
    // Discards the waking caused by the activation, so the list below holds only what the
    // injection did.
    Take();
    container.InjectGameObject(*root);
    // The tree is already awake, so injecting it must not wake anything again.
    EXPECT_EQ(Take(), (Events{"inject Panel", "inject Panel.child", "inject Panel.hidden"}));
}

// -- nested contexts

TEST_F(TreeInjectionTest, SubtreesWithInstallersGetTheirOwnContainers)
{
    Counter sceneCounter;
    container.BindInstance(sceneCounter);
    GameObject* first = container.InstantiateWithInjection(Template(BuildCar));
    GameObject* second = container.InstantiateWithInjection(Template(BuildCar));

    for (GameObject* car : {first, second}) {
        auto* carContext = car->GetComponent<CarInstaller>()->context();
        ASSERT_NE(carContext, nullptr);
        // The chain runs from the rim's wheel to the car to the test's container, and a lookup
        // climbs it until a binding is found.
        EXPECT_EQ(carContext->parent(), &container);
        auto* carUser = car->GetComponent<WheelUser>();
        // An installer's container also serves the other components on the same object, not just
        // the children.
        EXPECT_EQ(carUser->container, carContext);
        EXPECT_EQ(carUser->mud, nullptr) << "the car does not see its wheels' bindings";
        EXPECT_EQ(carUser->carCounter, &car->GetComponent<CarInstaller>()->counter);
        for (const char* name : {"WheelL", "WheelR"}) {
            SCOPED_TRACE(name);
            GameObject* wheel = car->FindChild(name);
            auto* rimUser = wheel->FindChild(std::string(name) + "Rim")->GetComponent<WheelUser>();
            EXPECT_EQ(rimUser->mud, wheel->GetComponent<Mud>());
            // Found one level up, in the car's container; the unnamed scene counter below is found
            // one level further.
            EXPECT_EQ(rimUser->carCounter, carUser->carCounter);
            EXPECT_EQ(rimUser->sceneCounter, &sceneCounter);
            EXPECT_EQ(rimUser->container->parent(), carContext);
        }
    }
    // Two copies of one template share no container.
    EXPECT_NE(first->GetComponent<CarInstaller>()->context(), second->GetComponent<CarInstaller>()->context());
    // Bindings made further down do not leak up into the outer container.
    EXPECT_FALSE(container.HasBinding<Counter>("car"));
    EXPECT_FALSE(container.HasBinding<Mud>());

    // Injecting the car again reuses its contexts instead of installing twice.
    DiContainer* before = first->GetComponent<CarInstaller>()->context();
    container.InjectGameObject(*first);
    EXPECT_EQ(first->GetComponent<CarInstaller>()->context(), before);
    EXPECT_EQ(first->GetComponent<CarInstaller>()->installs, 1);
    EXPECT_EQ(first->FindChild("WheelL")->GetComponent<WheelInstaller>()->installs, 1);
}

// -- scene and project contexts

TEST_F(TreeInjectionTest, SceneStartInstallsThenInjectsEverythingThenWakesIt)
{
    Scene& main = world().CreateScene("Main");
    BuildIn(main, [] {
        // Switched on here, yet it stays asleep until its scene is started. B is left inactive and
        // will be injected but not woken.
        BuildProbeTree(nullptr, "A")->SetActive(true);
        GameObject::Create("B", nullptr, false)->AddComponent<Probe>();
    });
    EXPECT_TRUE(Take().empty()) << "an unstarted scene does not wake";

    Counter counter;
    Probe asset; // stands for a queued asset; it is no scene object
    SceneContext context(main);
    context.installers().Add(MakeInstaller([&](DiContainer& c) {
        Note("install 1");
        c.BindInstance(counter);
        // NonLazy makes the object when the container starts, which comes before the scene's own
        // objects are injected.
        c.Bind<Probe>().WithId("made").FromNewObject("Made").NonLazy();
    }));
    context.installers().Add(MakeInstaller([&](DiContainer& c) {
        Note("install 2");
        EXPECT_EQ(c.Resolve<Counter>(), &counter) << "resolving while installing";
    }));
    // Installs, starts the container, injects the scene's objects and last of all starts the
    // scene.
    context.Run();

    Events got = Take();
    // Made is injected first but wakes last, because waking follows tree order and it joined the
    // scene after A and B. A.hidden and B are injected but do not wake.
    Events expected = {"install 1", "install 2", "inject Made", "inject A", "inject A.child", "inject A.hidden", "inject B",
                       "awake A", "enable A", "awake A.child", "enable A.child", "awake Made", "enable Made"};
    EXPECT_EQ(got, expected);
    GameObject* made = main.Find("Made");
    ASSERT_NE(made, nullptr) << "the container makes its objects in its own scene";
    EXPECT_EQ(scene().Find("Made"), nullptr);
    EXPECT_EQ(world().activeScene(), &scene());
    EXPECT_TRUE(main.isStarted());
    for (auto* probe : main.Find("A")->GetComponentsInChildren<Probe>(true))
        EXPECT_EQ(probe->counter, &counter);
}

TEST_F(TreeInjectionTest, SceneInstallerComponentsInstallIntoTheSceneContainer)
{
    Scene& main = world().CreateScene("Main");
    CarInstaller* installer = nullptr;
    BuildIn(main, [&] {
        GameObject* root = GameObject::Create("Installers");
        installer = root->AddComponent<CarInstaller>();
        // Shares the object with the installer, so it shows which container serves that object.
        root->AddComponent<WheelUser>();
    });
    SceneContext context(main);
    context.AddInstaller(*installer);
    context.Run();
    // An installer handed to the scene context adds to the scene's container and gets none of its
    // own, unlike the cars above.
    EXPECT_EQ(installer->context(), nullptr);
    EXPECT_EQ(context.container().Resolve<Counter>("car"), &installer->counter);
    EXPECT_EQ(main.Find("Installers")->GetComponent<WheelUser>()->container, &context.container());
}

TEST_F(TreeInjectionTest, ProjectContainerObjectsLiveInThePersistentSceneAndSceneContainersResolveThroughIt)
{
    ProjectContext project(world());
    project.installers().Add(MakeInstaller([](DiContainer& c) {
        c.Bind<Probe>().FromNewObject("Settings").NonLazy();
        c.Bind<Counter>().AsSingle();
    }));
    project.Run();
    // The persistent scene's object wakes during Run, with no frame stepped.
    EXPECT_EQ(Take(), (Events{"inject Settings", "awake Settings", "enable Settings"})) << "made and woken at start";
    EXPECT_NE(world().persistentScene().Find("Settings"), nullptr);

    Scene& main = world().CreateScene("Main");
    BuildIn(main, [] { GameObject::Create("Panel")->AddComponent<Probe>(); });
    // The project's container becomes the parent, so whatever the scene does not bind is looked up
    // there.
    SceneContext context(main, &project.container());
    context.Run();
    auto* panel = main.Find("Panel")->GetComponent<Probe>();
    EXPECT_EQ(panel->counter, project.container().Resolve<Counter>());
    // The counter came from the project, but the injection was done by the scene's container.
    EXPECT_EQ(panel->container, &context.container());
    // A second run only logs a warning.
    context.Run();
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "SceneContext: the scene 'Main' has already been started"));
}

// -- the binding kinds as one table: when each object is made, and whether it is injected

namespace {

// Gives the table one way to count injections, whether the object is a component or not.
struct IThing {
    virtual ~IThing() = default;
    virtual int Injections() const = 0;
};

struct PlainThing : IThing {
    // Noted on construction and not on injection, so the number of events is the number of objects
    // made.
    PlainThing() { Note("made"); }
    void Inject(DiContainer&) { ++injections; }
    int Injections() const override { return injections; }
    int injections = 0;
};

class ComponentThing : public Component, public IThing, public IInjectable {
public:
    ComponentThing() { Note("made"); }
    void Inject(DiContainer&) override { ++injections; }
    int Injections() const override { return injections; }
    int injections = 0;
};

} // namespace

TEST_F(TreeInjectionTest, BindingKinds)
{
    struct Row {
        const char* kind;
        // Rows that bind an existing object use given; the others ignore it and let the container
        // make one.
        std::function<void(DiContainer&, PlainThing& given)> bind;
        std::function<IThing*(DiContainer&)> resolve;
        bool madeAtStart;
        bool injected;
    };
    auto plain = [](DiContainer& c) -> IThing* { return c.Resolve<PlainThing>(); };
    auto component = [](DiContainer& c) -> IThing* { return c.Resolve<ComponentThing>(); };
    Template thingTemplate([](Transform* parent) {
        GameObject* root = GameObject::Create("ThingTemplate", parent, false);
        root->AddComponent<ComponentThing>();
        return root;
    });
    const std::vector<Row> rows = {
        {"instance", [](DiContainer& c, PlainThing& given) { c.BindInstance(given); }, plain, false, false},
        {"single", [](DiContainer& c, PlainThing&) { c.Bind<PlainThing>().AsSingle(); }, plain, false, true},
        {"single, at start", [](DiContainer& c, PlainThing&) { c.Bind<PlainThing>().AsSingle().NonLazy(); }, plain, true, true},
        {"from template", [&](DiContainer& c, PlainThing&) { c.Bind<ComponentThing>().FromTemplate(thingTemplate).AsSingle(); },
         component, false, true},
        {"on a new object", [](DiContainer& c, PlainThing&) { c.Bind<ComponentThing>().FromNewObject().AsSingle(); }, component,
         false, true},
        {"as X", [](DiContainer& c, PlainThing&) { c.Bind<IThing>().To<PlainThing>().AsSingle(); },
         [](DiContainer& c) { return c.Resolve<IThing>(); }, false, true},
        {"injected later",
         [](DiContainer& c, PlainThing& given) {
             // Bound and then queued: the start makes nothing but injects the given object once.
             c.BindInstance(given);
             c.QueueForInject(given);
         },
         plain, false, true},
        {"with id", [](DiContainer& c, PlainThing& given) { c.BindInstance(given).WithId("gold"); },
         [](DiContainer& c) { return c.Resolve<PlainThing>("gold"); }, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        PlainThing given;
        DiContainer c;
        // Drops the note written when given was constructed above, which would count as an object
        // made by the start.
        Take();
        row.bind(c, given);
        c.Start();
        // Only the NonLazy row expects one object; the other rows have made nothing so far.
        EXPECT_EQ(Take().size(), row.madeAtStart ? 1u : 0u) << "objects made by the container start";
        IThing* first = row.resolve(c);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(row.resolve(c), first) << "every request gets the same object";
        // Read after two requests, so it also shows that asking again does not inject again.
        EXPECT_EQ(first->Injections(), row.injected ? 1 : 0);
    }
}

TEST_F(TreeInjectionTest, SceneStartedBeforeItsContainerIsReported)
{
    Scene& main = world().CreateScene("Main");
    BuildIn(main, [] { GameObject::Create("Early")->AddComponent<Probe>(); });
    // Wakes the probe before any container has seen it, which is the wrong order that the context
    // must notice.
    main.Start();
    SceneContext context(main);
    // Reports the error but carries on, so the probe gets its injection after its Awake.
    context.Run();
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "SceneContext: the scene 'Main' was started before its container; its objects woke uninjected"));
    EXPECT_EQ(main.Find("Early")->GetComponent<Probe>()->injections, 1) << "still injected, late";
}
