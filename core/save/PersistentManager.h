#pragma once
// The save manager as a component on an object of its own: it keeps one holder per record type
// and, at the end of every frame, writes each holder marked dirty during that frame, once.
#include "core/save/IPersistentManager.h"
#include "core/save/RecordCodec.h"
#include "core/save/WriteBackoff.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Persistent {

class PersistentManager final : public Engine::Component, public IPersistentManager {
public:
    struct Holder {
        explicit Holder(std::type_index type) : InstanceType(type) {}

        std::type_index InstanceType;
        std::shared_ptr<void> Instance; // null until a file was read or a record handed in
        std::string Filename;
        bool AllowSaving = true;
        // Live holds of ForbidSaving; kept when the type is registered again.
        std::shared_ptr<SavingForbidCount> Forbids = std::make_shared<SavingForbidCount>();
        bool Encrypt = false;
        bool Dirty = false;
        RecordCodec Codec;
        // The file is there but could not be read (no permission, a folder in its place, a
        // read error): it is left alone and nothing is written over it for the rest of the run.
        bool WritingOff = false;
        // Set when the file came from a newer build: why, until a copy of it is kept aside.
        std::string KeepCopyBeforeWrite;
        WriteBackoff Retry;
    };

    void ForceSaveAll() override;

    // The full path of a file in the persistent-data folder.
    static std::string PathOf(const std::string& filename);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void RegisterType(const std::type_info& type, const std::string& filename, bool encrypt, RecordCodec codec) override;
    std::shared_ptr<void> GetInstanceOf(const std::type_info& type) override;
    void UpdateInstanceOf(const std::type_info& type, std::shared_ptr<void> newInstance) override;
    void SetDirtyOf(const std::type_info& type) override;
    void ForceSaveOf(const std::type_info& type) override;
    void SetAllowSavingOf(const std::type_info& type, bool allow) override;
    bool CanBeSavedOf(const std::type_info& type) const override;
    std::shared_ptr<SavingForbidCount> SavingForbidsOf(const std::type_info& type) override;

private:
    Holder* Find(const std::type_info& type) const;
    Holder& Get(const std::type_info& type) const; // throws KeyNotFoundException
    static bool SavingAllowed(const Holder& holder) { return holder.AllowSaving && holder.Forbids->Holds == 0; }

    void LoadInstance(Holder& holder);
    // Keeps a file that was read and found corrupt beside the fresh one about to replace it.
    void MoveAsideUnreadable(const Holder& holder, const std::string& path);
    // Keeps the newer build's file beside this build's first write of it; false when it could not.
    bool KeepNewerBuildCopy(Holder& holder, const std::string& path);
    // False when the write failed (the holder stays dirty and waits out its back-off); a null
    // instance is not a failure.
    bool SaveInstance(Holder& holder);
    bool WriteFile(Holder& holder, const std::string& path);
    void ReportFailedWrite(Holder& holder, const std::string& error);
    void WriteDirtyHolders();
    // Seconds of unscaled game time, the clock of the retries.
    double Now() const;

    // Registration order; a type registered again keeps its place.
    std::vector<std::unique_ptr<Holder>> _holders;
    // Scratch text kept between writes: a late-game save is large and written often, and
    // fresh buffers each time cost more in page faults than the writing itself.
    std::string _text;
    std::string _scrambled;
    Engine::ScopedSubscription _endOfFrame;
};

} // namespace Persistent
