#pragma once
// Test double of the save manager: one live GameState in memory and a count of dirty marks.
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"

#include <map>
#include <memory>
#include <typeindex>

namespace Engine::Testing {

class MemoryPersistentManager final : public Persistent::IPersistentManager {
public:
    MemoryPersistentManager() { _instances[typeid(Persistent::GameState)] = State; }

    std::shared_ptr<Persistent::GameState> State = std::make_shared<Persistent::GameState>();
    int DirtyCount = 0;

    void ForceSaveAll() override {}

protected:
    void RegisterType(std::type_index, const std::string&, bool, Persistent::RecordCodec) override {}
    std::shared_ptr<void> GetInstanceOf(std::type_index type) override { return _instances.at(type); }
    void UpdateInstanceOf(std::type_index type, std::shared_ptr<void> instance) override
    {
        _instances[type] = std::move(instance);
    }
    void SetDirtyOf(std::type_index) override { ++DirtyCount; }
    void ForceSaveOf(std::type_index) override {}
    void SetAllowSavingOf(std::type_index, bool) override {}
    bool CanBeSavedOf(std::type_index) const override { return true; }

private:
    std::map<std::type_index, std::shared_ptr<void>> _instances;
};

} // namespace Engine::Testing
