#pragma once
// One binding statement while its fluent calls are still being made. The container turns it
// into bindings (one per contract) when the statement is complete: at the next container call.
#include "engine/di/BindingId.h"
#include "engine/di/IProvider.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine::Detail {

// Converts a pointer to the concrete object into a pointer to one contract (bases may sit at
// an offset, so this is a real static_cast, not a reinterpretation).
using ContractCast = void* (*)(void*);

template <typename Concrete, typename Contract>
void* CastToContract(void* concrete)
{
    return static_cast<Contract*>(static_cast<Concrete*>(concrete));
}

struct ContractSlot {
    std::type_index type;
    std::string name;
    ContractCast cast;
};

struct PendingBinding {
    std::vector<ContractSlot> contracts;
    std::type_index concrete = typeid(void);
    std::string concreteName;
    BindingId id;
    // Empty when nothing says how to make the object (an interface without To<>).
    std::function<std::shared_ptr<IProvider>()> makeProvider;
    // Singles are one per (concrete type, id) in a container, whichever contract asks.
    bool shareByConcrete = false;
    bool nonLazy = false;
    bool discarded = false; // a null instance: logged, bound to nothing
    bool committed = false;
};

} // namespace Engine::Detail
