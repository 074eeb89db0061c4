#pragma once
// The caller's view of one asset load or instantiation. Copies share one operation. A handle is
// valid from its creation until it is released; it completes once, in a later frame or inside
// WaitForCompletion, and then calls its Completed handlers (a handler added later runs at once).
// A released handle never calls a handler again and counts as done, so nothing waits on it.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

class Assets;

namespace Detail {

struct AssetOperation {
    enum class Status { Pending, Succeeded, Failed };
    // Reads a file asset of the handle's type; empty for instantiations.
    using Reader = std::shared_ptr<void> (*)(const std::string& address, std::string& error);

    std::string address;
    const std::type_info* type = &typeid(void);
    Reader read = nullptr;
    bool instantiation = false;
    bool hasParent = false;
    Ref<Transform> parent;
    long long frame = 0; // the frame it was asked for in; it completes in a later one

    Status status = Status::Pending;
    bool released = false;
    bool holdsReference = false; // a finished load counted in the shared asset's references
    std::shared_ptr<void> asset;
    Ref<GameObject> instance;
    std::vector<std::function<void()>> handlers;
    Assets* owner = nullptr; // null once the asset system is gone

    bool IsPending() const { return status == Status::Pending && !released; }
};

// Defined in Assets.cpp: completes a pending operation now.
void CompleteNow(AssetOperation& operation);
// Runs one Completed handler at the callback boundary (an exception is logged, not thrown).
void RunHandler(const AssetOperation& operation, const std::function<void()>& handler);

} // namespace Detail

template <typename T>
class AssetHandle {
public:
    using Handler = std::function<void(const AssetHandle&)>;
    // What Result() gives: the shared asset, or the instantiated object.
    using ResultType = std::conditional_t<std::is_same_v<T, GameObject>, GameObject*, std::shared_ptr<T>>;

    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<Detail::AssetOperation> operation) : _operation(std::move(operation)) {}

    bool IsValid() const { return _operation && !_operation->released; }
    bool IsDone() const { return !_operation || !_operation->IsPending(); }
    bool Succeeded() const { return IsValid() && _operation->status == Detail::AssetOperation::Status::Succeeded; }
    // None until it succeeded, and again once released (an instance also reads none once destroyed).
    ResultType Result() const
    {
        if (!Succeeded())
            return ResultType{};
        if constexpr (std::is_same_v<T, GameObject>)
            return _operation->instance.get();
        else
            return std::static_pointer_cast<T>(_operation->asset);
    }
    const std::string& address() const
    {
        static const std::string none;
        return _operation ? _operation->address : none;
    }

    void Completed(Handler handler) const
    {
        if (!IsValid() || !handler)
            return;
        auto call = [handler = std::move(handler), operation = _operation] { handler(AssetHandle(operation)); };
        if (_operation->IsPending())
            _operation->handlers.push_back(std::move(call));
        else
            Detail::RunHandler(*_operation, call);
    }

    // Completes the handle now (its Completed handlers run inside this call) and gives the result.
    ResultType WaitForCompletion() const
    {
        if (_operation && _operation->IsPending())
            Detail::CompleteNow(*_operation);
        return Result();
    }

    const std::shared_ptr<Detail::AssetOperation>& operation() const { return _operation; }

private:
    std::shared_ptr<Detail::AssetOperation> _operation;
};

} // namespace Engine
