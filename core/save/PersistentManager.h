#pragma once
// The save manager as a component on an object of its own: it keeps one holder per record type
// and, at the end of every frame, writes each holder marked dirty during that frame, once.
#include "core/save/IPersistentManager.h"
#include "core/save/RecordCodec.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Persistent {

class PersistentManager final : public Engine::Component, public IPersistentManager {
public:
    struct Holder {
        std::type_index InstanceType;
        std::shared_ptr<void> Instance; // null until a file was read or a record handed in
        std::string Filename;
        bool AllowSaving = true;
        bool Encrypt = false;
        bool Dirty = false;
        RecordCodec Codec;
    };

    void ForceSaveAll() override;

    // The full path of a file in the persistent-data folder.
    static std::string PathOf(const std::string& filename);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void RegisterType(std::type_index type, const std::string& filename, bool encrypt, RecordCodec codec) override;
    std::shared_ptr<void> GetInstanceOf(std::type_index type) override;
    void UpdateInstanceOf(std::type_index type, std::shared_ptr<void> newInstance) override;
    void SetDirtyOf(std::type_index type) override;
    void ForceSaveOf(std::type_index type) override;
    void SetAllowSavingOf(std::type_index type, bool allow) override;
    bool CanBeSavedOf(std::type_index type) const override;

private:
    Holder* Find(std::type_index type) const;
    Holder& Get(std::type_index type) const; // throws KeyNotFoundException

    void LoadInstance(Holder& holder);
    // Keeps a file that cannot be read beside the fresh one that is about to replace it.
    void MoveAsideUnreadable(const Holder& holder, const std::string& path);
    // False when the write failed (the holder stays dirty); a null instance is not a failure.
    bool SaveInstance(Holder& holder);
    void WriteDirtyHolders();

    // Registration order; a type registered again keeps its place.
    std::vector<std::unique_ptr<Holder>> _holders;
    Engine::ScopedSubscription _endOfFrame;
};

} // namespace Persistent
