/*
 * Keeps instances in a map keyed by type and never writes them anywhere. The game state is put in
 * the map on construction, so a test and the code it tests work on the same object. Whether a
 * dirty mark counts depends on two per-type records, a flag and a shared count of holds, both
 * consulted by CanBeSavedOf.
 */
#pragma once
// Test double of the save manager: one live GameState in memory and a count of dirty marks
// (marks made while saving is forbidden are dropped, as the real manager drops them).
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"

#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace Engine::Testing {

class MemoryPersistentManager final : public Persistent::IPersistentManager {
public:
    MemoryPersistentManager() { _instances[typeid(Persistent::GameState)] = State; }

    // Shares ownership with the map entry. UpdateInstanceOf replaces only the entry, so State goes
    // on pointing to the first object.
    std::shared_ptr<Persistent::GameState> State = std::make_shared<Persistent::GameState>();
    int DirtyCount = 0;

    void ForceSaveAll() override {}

protected:
    void RegisterType(const std::type_info&, const std::string&, bool, Persistent::RecordCodec) override {}
    // Throws std::out_of_range for a type that was never stored; only GameState is there from the
    // start.
    std::shared_ptr<void> GetInstanceOf(const std::type_info& type) override { return _instances.at(std::type_index(type)); }
    void UpdateInstanceOf(const std::type_info& type, std::shared_ptr<void> instance) override
    {
        _instances[std::type_index(type)] = std::move(instance);
    }
    void SetDirtyOf(const std::type_info& type) override
    {
        if (CanBeSavedOf(type)) ++DirtyCount;
    }
    void ForceSaveOf(const std::type_info&) override {}
    void SetAllowSavingOf(const std::type_info& type, bool allow) override { _allowed[std::type_index(type)] = allow; }
    bool CanBeSavedOf(const std::type_info& type) const override
    {
        const auto allowed = _allowed.find(std::type_index(type));
        const auto forbids = _forbids.find(std::type_index(type));
        // A type with no record in either map can be saved. One hold is enough to forbid it, even
        // when the flag allows saving.
        return (allowed == _allowed.end() || allowed->second) && (forbids == _forbids.end() || forbids->second->Holds == 0);
    }
    std::shared_ptr<Persistent::SavingForbidCount> SavingForbidsOf(const std::type_info& type) override
    {
        auto& count = _forbids[std::type_index(type)];
        // Created once per type and then shared, so a hold taken by any caller is seen by
        // CanBeSavedOf.
        if (!count) count = std::make_shared<Persistent::SavingForbidCount>();
        return count;
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> _instances;
    std::map<std::type_index, bool> _allowed;
    std::map<std::type_index, std::shared_ptr<Persistent::SavingForbidCount>> _forbids;
};

} // namespace Engine::Testing
