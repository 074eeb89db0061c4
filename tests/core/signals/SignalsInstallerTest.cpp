/*
 * Checks that installing SignalsInstaller declares the catalogue's signals on the SignalBus, and
 * how the bus delivers them. The fixture installs and starts a container and resolves its bus; the
 * tests declare nothing themselves, but subscribe and fire on that bus.
 */
#include "core/installers/SignalsInstaller.h"
#include "core/signals/SignalCatalogue.h"
#include "engine/core/Log.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

#include <gtest/gtest.h>

#include <set>
#include <typeindex>
#include <vector>

using namespace Core::Signals;

namespace {

class SignalsInstallerTest : public ::testing::Test {
protected:
    SignalsInstallerTest()
    {
        container.Bind<Engine::SignalBus>().AsSingle();
        Core::Installers::SignalsInstaller installer;
        container.Install(installer);
        container.Start();
        bus = container.Resolve<Engine::SignalBus>();
    }
    Engine::LogCapture log;
    Engine::DiContainer container;
    Engine::SignalBus* bus = nullptr;
};

TEST_F(SignalsInstallerTest, DeclaresEveryCatalogueSignalOnceAndNothingElse)
{
    std::set<std::type_index> seen;
    int declared = 0;
    // Runs the lambda once for each type in the catalogue; insert reports false for a type seen
    // before, which catches a duplicate.
    AllSignals::ForEach([&]<typename T>() {
        EXPECT_TRUE(seen.insert(typeid(T)).second) << "listed twice";
        declared += bus->IsDeclared<T>() ? 1 : 0;
    });
    // Adding or removing a catalogue signal means changing this number too.
    EXPECT_EQ(declared, 71);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    struct NotASignal {};
    EXPECT_FALSE(bus->IsDeclared<NotASignal>());
    // Fire needs a declared signal and throws without one; TryFire lets it pass.
    EXPECT_THROW(bus->Fire(NotASignal{}), std::exception);
    EXPECT_NO_THROW(bus->TryFire(NotASignal{}));
}

TEST_F(SignalsInstallerTest, StartedAndChangedAreDeliveredSeparately)
{
    int changed = 0;
    int started = 0;
    bus->Subscribe<AppStateChangedSignal>([&] { ++changed; });
    bus->Subscribe<AppStateChangeStartedSignal>([&] { ++started; });
    bus->Fire(AppStateChangeStartedSignal(nullptr, nullptr));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(changed, 0);
}

TEST_F(SignalsInstallerTest, UnheardSignalHasNoEffectAndNestedFireRunsFirst)
{
    EXPECT_NO_THROW(bus->Fire(CarUnloadedSignal("car_1")));
    EXPECT_NO_THROW(bus->Fire(DeliveredAllGameJobsSignal{}));
    std::vector<std::string> order;
    bus->Subscribe<LevelUpSignal>([&](const LevelUpSignal& s) {
        order.push_back("level " + std::to_string(s.NewLevel));
        // Delivery happens inside Fire, so the handler for ExpAddedSignal runs between the two
        // entries pushed here.
        bus->Fire(ExpAddedSignal(5));
        order.push_back("level done");
    });
    bus->Subscribe<ExpAddedSignal>([&](const ExpAddedSignal& s) { order.push_back("exp " + std::to_string(s.ExpAdded)); });
    bus->Fire(LevelUpSignal(3));
    EXPECT_EQ(order, (std::vector<std::string>{"level 3", "exp 5", "level done"}));
}

} // namespace
