/*
 * Checks the dependency container: how bindings are declared, when objects are made and injected,
 * how ids and parents steer a lookup, and how failures are reported. Tests bind small local types,
 * start the container or resolve directly, and compare addresses to prove which object came back.
 * The Recorded services resolve a Journal, which the fixture binds before each test, and append
 * their letter as they are injected, so its lines give the order of injection. The lifetime test
 * uses a container in its own block to watch what its end frees.
 */
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"

#include "engine/core/Log.h"

#include "tests/support/LambdaInstaller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using Engine::Testing::MakeInstaller;

namespace {

// Every test service writes what happens to it here, so tests read the order of events.
struct Journal {
    std::vector<std::string> lines;
};

// Takes the derived type as a parameter so one Inject can write each service's own Name. Name is
// looked up only when Inject is instantiated, by which time the derived type is complete.
template <typename Self>
struct Recorded {
    Journal* journal = nullptr;
    void Inject(DiContainer& c)
    {
        // Needs a bound Journal; Resolve throws without one.
        journal = c.Resolve<Journal>();
        journal->lines.push_back(Self::Name);
    }
};

struct ServiceA : Recorded<ServiceA> { static constexpr const char* Name = "A"; };
struct ServiceB : Recorded<ServiceB> { static constexpr const char* Name = "B"; };
struct ServiceC : Recorded<ServiceC> { static constexpr const char* Name = "C"; };

struct IWallet {
    virtual ~IWallet() = default;
    virtual int Gold() const = 0;
};
struct IBank {
    virtual ~IBank() = default;
};
// The bank base comes first so the wallet contract sits at an offset in the object.
struct WalletService : IBank, IWallet {
    int gold = 7;
    int Gold() const override { return gold; }
};

struct Counter {
    int value = 0;
};

// Gold has the underlying value 0, which the id tests use to tell an enum id from the text "0".
enum class ECurrency { Gold, Premium, Exp, Likes };

// A needs B and B needs A: both are made before either is injected.
struct CycleB;
struct CycleA {
    CycleB* b = nullptr;
    void Inject(DiContainer& c) { b = c.Resolve<CycleB>(); }
};
struct CycleB {
    CycleA* a = nullptr;
    // In a cycle one side necessarily receives a partner whose own Inject has not finished, so
    // only the pointer is stored and nothing is read through it.
    void Inject(DiContainer& c) { a = c.Resolve<CycleA>(); }
};

// Shows which container did the injecting, since a container resolves as itself.
struct NeedsContainer {
    DiContainer* container = nullptr;
    void Inject(DiContainer& c) { container = c.Resolve<DiContainer>(); }
};

// Asks for an id its test never binds, so that the error has a requester to name.
struct NeedsMissing {
    void Inject(DiContainer& c) { c.Resolve<Counter>("gold"); }
};


class DiContainerTest : public ::testing::Test {
protected:
    // Bound by reference, so a service's journal pointer is the address of the fixture's member.
    void SetUp() override { container.BindInstance(journal); }
    // Declared before the container and so destroyed after it.
    Journal journal;
    DiContainer container;
};

} // namespace

// -- binding kinds

TEST_F(DiContainerTest, InstanceIsHandedOverToEveryRequest)
{
    Counter counter;
    container.BindInstance(counter);
    // Equal addresses prove the container hands out the caller's own object and not a copy.
    EXPECT_EQ(container.Resolve<Counter>(), &counter);
    EXPECT_EQ(container.Resolve<Counter>(), &counter);

    auto shared = std::make_shared<ServiceA>();
    container.BindInstance(shared);
    EXPECT_EQ(container.Resolve<ServiceA>(), shared.get());
    EXPECT_TRUE(journal.lines.empty()) << "an instance is not injected unless queued";
}

TEST_F(DiContainerTest, SingleIsMadeOnFirstNeedAndOnlyOnce)
{
    container.Bind<ServiceA>().AsSingle();
    container.Start();
    // Starting does not make a plain single; the first Resolve does.
    EXPECT_TRUE(journal.lines.empty());
    auto* first = container.Resolve<ServiceA>();
    EXPECT_EQ(container.Resolve<ServiceA>(), first);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"A"}));
}

TEST_F(DiContainerTest, SinglesAtStartAreMadeInBindingOrder)
{
    container.Bind<ServiceC>().AsSingle().NonLazy();
    container.Bind<ServiceB>().AsSingle();
    container.Bind<ServiceA>().AsSingle().NonLazy();
    EXPECT_TRUE(journal.lines.empty());
    container.Start();
    // C precedes A because it was bound first. B lies between them but is not marked NonLazy, so
    // it is not made.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"C", "A"}));
    EXPECT_TRUE(container.isStarted());
}

TEST_F(DiContainerTest, ContractResolvesToItsImplementationAndSharesTheSingle)
{
    // Three bindings name one implementation, and the single belongs to that implementation, not
    // to each contract.
    container.Bind<IWallet>().To<WalletService>().AsSingle();
    container.Bind<WalletService>().AsSingle();
    container.Bind<IBank>().To<WalletService>().AsSingle();
    IWallet* wallet = container.Resolve<IWallet>();
    EXPECT_EQ(wallet->Gold(), 7);
    WalletService* concrete = container.Resolve<WalletService>();
    // The two bases lie at different offsets, so the concrete pointer is cast to the same contract
    // before comparing addresses.
    EXPECT_EQ(static_cast<IWallet*>(concrete), wallet) << "one wallet, whichever contract asks";
    EXPECT_EQ(static_cast<IBank*>(concrete), container.Resolve<IBank>());
}

TEST_F(DiContainerTest, SeveralContractsInOneStatement)
{
    container.Bind<IWallet, IBank>().To<WalletService>().AsSingle();
    auto* wallet = dynamic_cast<WalletService*>(container.Resolve<IWallet>());
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(static_cast<IBank*>(wallet), container.Resolve<IBank>());
}

TEST_F(DiContainerTest, QueuedInstanceIsInjectedWhenTheContainerStarts)
{
    ServiceA asset;
    container.BindInstance(asset);
    container.QueueForInject(asset);
    // Binding and queueing leave the object untouched until the start.
    EXPECT_EQ(asset.journal, nullptr);
    container.Start();
    EXPECT_EQ(asset.journal, &journal);

    ServiceB late;
    container.QueueForInject(late);
    EXPECT_EQ(late.journal, &journal) << "after start, queueing injects at once";
}

TEST_F(DiContainerTest, StartMakesSinglesBeforeFillingQueuedInstances)
{
    ServiceA asset;
    // Queueing needs no binding. It also comes before the Bind call here, yet B is still
    // journalled first.
    container.QueueForInject(asset);
    container.Bind<ServiceB>().AsSingle().NonLazy();
    container.Start();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"B", "A"}));
}

// -- ids

TEST_F(DiContainerTest, IdBindingsAreFoundOnlyByTheirId)
{
    struct Case {
        BindingId id;
        int value;
    };
    const std::vector<Case> cases = {{"gold", 1}, {"premium", 2}, {"exp", 3}, {"likes", 4},
                                     {ECurrency::Gold, 5}, {ECurrency::Likes, 6}};
    // Sized once up front: the container keeps the addresses of these elements, so the vector must
    // not grow after binding.
    std::vector<Counter> counters(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        counters[i].value = cases[i].value;
        container.BindInstance(counters[i]).WithId(cases[i].id);
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].id.text());
        EXPECT_EQ(container.Resolve<Counter>(cases[i].id), &counters[i]);
    }
    EXPECT_EQ(container.TryResolve<Counter>(), nullptr) << "an id binding does not answer a plain request";
    // The text id "premium" is bound, but the enum value Premium is not, and the two do not match
    // each other.
    EXPECT_EQ(container.TryResolve<Counter>(ECurrency::Premium), nullptr);
    EXPECT_NE(BindingId(ECurrency::Gold), BindingId("0"));
}

TEST_F(DiContainerTest, SinglesWithDifferentIdsAreDistinct)
{
    const std::vector<std::string> ids = {"gold", "premium", "exp", "likes"};
    for (const auto& id : ids)
        container.Bind<Counter>().WithId(id).AsSingle();
    std::vector<Counter*> seen;
    for (const auto& id : ids) {
        auto* counter = container.Resolve<Counter>(id);
        // Compares with every single made so far, so each pair of ids is covered.
        for (auto* other : seen)
            EXPECT_NE(counter, other) << id;
        seen.push_back(counter);
        EXPECT_EQ(container.Resolve<Counter>(id), counter);
    }
}

// -- construction then injection

TEST_F(DiContainerTest, CyclesBetweenSinglesResolve)
{
    container.Bind<CycleA>().AsSingle();
    container.Bind<CycleB>().AsSingle();
    auto* a = container.Resolve<CycleA>();
    ASSERT_NE(a->b, nullptr);
    // Going round the cycle must lead back to the same object, not to a second A.
    EXPECT_EQ(a->b->a, a);
    EXPECT_EQ(container.Resolve<CycleB>(), a->b);
}

TEST_F(DiContainerTest, ResolvingDuringInstallationWorks)
{
    ServiceA* resolvedWhileInstalling = nullptr;
    auto installer = MakeInstaller([&](DiContainer& c) {
        c.Bind<ServiceA>().AsSingle();
        // Resolves in the middle of an installer, before the container has started; the binding
        // made after it must still be accepted.
        resolvedWhileInstalling = c.Resolve<ServiceA>();
        c.Bind<ServiceB>().AsSingle();
    });
    container.Install(*installer);
    EXPECT_NE(resolvedWhileInstalling, nullptr);
    container.Start();
    // Starting keeps the single that was made early instead of making another.
    EXPECT_EQ(container.Resolve<ServiceA>(), resolvedWhileInstalling);
    EXPECT_NE(container.TryResolve<ServiceB>(), nullptr);
}

TEST_F(DiContainerTest, InstallersRunInOrderAndSeeEarlierBindings)
{
    auto first = MakeInstaller([](DiContainer& c) { c.Bind<Counter>().AsSingle(); });
    int seenBySecond = -1;
    auto second = MakeInstaller([&](DiContainer& c) {
        // Written through one request and read through another, so 3 comes back only if both reach
        // the same single.
        c.Resolve<Counter>()->value = 3;
        seenBySecond = c.Resolve<Counter>()->value;
    });
    container.Install(*first);
    container.Install(*second);
    EXPECT_EQ(seenBySecond, 3);
}

// -- parents

TEST_F(DiContainerTest, ChildFindsParentBindingsAndMayShadowThem)
{
    Counter parentCounter, childCounter;
    container.BindInstance(parentCounter);
    container.Bind<ServiceA>().AsSingle();
    // A request the child cannot answer goes on to its parent.
    DiContainer child(&container);
    EXPECT_EQ(child.Resolve<Counter>(), &parentCounter);
    EXPECT_EQ(child.Resolve<ServiceA>(), container.Resolve<ServiceA>());
    child.BindInstance(childCounter);
    // The child's own binding wins from now on, even though the same request was answered by the
    // parent a moment ago.
    EXPECT_EQ(child.Resolve<Counter>(), &childCounter);
    EXPECT_EQ(container.Resolve<Counter>(), &parentCounter);
}

TEST_F(DiContainerTest, ParentSinglesAreInjectedByTheParent)
{
    container.Bind<NeedsContainer>().AsSingle();
    DiContainer child(&container);
    child.Bind<ServiceA>().AsSingle();
    // Asked for through the child, yet injected by the parent that holds the binding. A parent's
    // single therefore cannot pick up a child's bindings.
    EXPECT_EQ(child.Resolve<NeedsContainer>()->container, &container);
    EXPECT_EQ(container.TryResolve<ServiceA>(), nullptr) << "a parent never sees its child's bindings";
}

TEST_F(DiContainerTest, ContainerResolvesAsItself)
{
    DiContainer child(&container);
    EXPECT_EQ(container.Resolve<DiContainer>(), &container);
    // Each container answers for itself first, so the child does not return its parent.
    EXPECT_EQ(child.Resolve<DiContainer>(), &child);
    NeedsContainer plain;
    // Inject also works on an object that was never bound.
    child.Inject(plain);
    EXPECT_EQ(plain.container, &child);
}

// -- errors

TEST_F(DiContainerTest, MissingBindingThrowsNamingTypeIdAndRequester)
{
    // TryResolve reports a missing binding with null, while Resolve, used inside NeedsMissing,
    // throws.
    EXPECT_EQ(container.TryResolve<Counter>("gold"), nullptr);
    try {
        NeedsMissing needs;
        container.Inject(needs);
        FAIL() << "expected InjectionException";
    } catch (const InjectionException& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("Counter"), std::string::npos) << what;
        EXPECT_NE(what.find("\"gold\""), std::string::npos) << what;
        EXPECT_NE(what.find("NeedsMissing"), std::string::npos) << what;
    }
}

TEST_F(DiContainerTest, MisdeclaredBindingsThrowNamingTheType)
{
    struct Case {
        const char* name;
        std::function<void(DiContainer&)> bind;
        const char* mentions;
    };
    // An abstract contract with no To cannot be made; the other two repeat a contract with the
    // same id or with none.
    const std::vector<Case> cases = {
        {"interface without implementation", [](DiContainer& c) { c.Bind<IWallet>().AsSingle(); }, "IWallet"},
        {"same contract twice", [](DiContainer& c) { c.Bind<Counter>(); c.Bind<Counter>(); }, "Counter"},
        {"same id twice", [](DiContainer& c) { c.Bind<Counter>().WithId("x"); c.Bind<Counter>().WithId("x"); }, "\"x\""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        DiContainer c;
        try {
            // The exception may come from the declaration or from the start, so both calls stand
            // inside the try.
            test.bind(c);
            c.Start();
            ADD_FAILURE() << "expected InjectionException";
        } catch (const InjectionException& e) {
            EXPECT_NE(std::string(e.what()).find(test.mentions), std::string::npos) << e.what();
        }
    }
}

TEST_F(DiContainerTest, MissingInstanceIsLoggedAndBindsNothing)
{
    LogCapture log;
    Counter* missing = nullptr;
    // The statement goes on after the null, so WithId must cope with a binding that does not
    // exist.
    container.BindInstance(missing).WithId("gold");
    container.BindInstance(std::shared_ptr<Counter>());
    // One error for the null pointer and one for the empty shared_ptr.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_FALSE(container.HasBinding<Counter>("gold"));
    EXPECT_FALSE(container.HasBinding<Counter>());
}

TEST_F(DiContainerTest, LateCallsOnACompleteStatementAreLoggedAndIgnored)
{
    LogCapture log;
    auto builder = container.Bind<ServiceA>();
    // Starting another statement completes the one held in builder, so the NonLazy below comes too
    // late: it is logged, and ServiceA stays lazy.
    container.Bind<ServiceB>();
    builder.NonLazy();
    container.Start();
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// -- lifetime

namespace {
struct Tracked {
    std::vector<std::string>* freed = nullptr;
    std::string name;
    ~Tracked()
    {
        // Stays null until a test sets it, so objects that are not being watched leave no note.
        if (freed)
            freed->push_back(name);
    }
};
// Two distinct types, so each gets a binding and a single of its own.
struct First : Tracked {};
struct Second : Tracked {};
} // namespace

TEST(DiContainerLifetime, SinglesAreFreedWithTheContainerNewestFirst)
{
    // Lives outside the block because the destructors write to it while the container goes away.
    std::vector<std::string> freed;
    {
        DiContainer c;
        c.Bind<Second>().AsSingle();
        c.Bind<First>().AsSingle();
        // Made in the opposite order to the bindings, which tells the two apart: reversing the
        // creation order gives second, first, whereas reversing the binding order would give
        // first, second.
        auto* first = c.Resolve<First>();
        first->freed = &freed;
        first->name = "first";
        auto* second = c.Resolve<Second>();
        second->freed = &freed;
        second->name = "second";
        EXPECT_TRUE(freed.empty());
    }
    EXPECT_EQ(freed, (std::vector<std::string>{"second", "first"}));
}
