#pragma once
// The save manager: one file per record type, one live instance per type that every system
// changes in place, written whole at the end of a frame in which it was marked dirty.
//
//     persistent.Register<GameState>("clutch.vq", true);    // loads the file at once
//     auto state = persistent.GetInstance<GameState>();      // null when there was no file
//     state->Wallet.Gold += 10;
//     persistent.SetDirty<GameState>();                      // written at the end of the frame
#include "core/save/RecordCodec.h"
#include "core/save/SavingForbid.h"

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Persistent {

class IPersistentManager {
public:
    virtual ~IPersistentManager() = default;

    // Stores a fresh holder for T (replacing an earlier one) and loads its file into it.
    template <typename T>
    void Register(const std::string& filename, bool encrypt)
    {
        RegisterType(typeid(T), filename, encrypt, RecordCodec::For<T>());
    }
    // The live record, or null when no file was read and none was handed in.
    // Throws KeyNotFoundException for a type never registered (as do the next three).
    template <typename T>
    std::shared_ptr<T> GetInstance()
    {
        return std::static_pointer_cast<T>(GetInstanceOf(typeid(T)));
    }
    // Replaces the record and marks it dirty even while saving is forbidden.
    template <typename T>
    void UpdateInstance(std::shared_ptr<T> newInstance)
    {
        UpdateInstanceOf(typeid(T), std::move(newInstance));
    }
    // Marks the record for the end-of-frame write, only while saving is allowed.
    template <typename T>
    void SetDirty()
    {
        SetDirtyOf(typeid(T));
    }
    // Writes the record at once, whether or not saving is allowed.
    template <typename T>
    void ForceSave()
    {
        ForceSaveOf(typeid(T));
    }
    // Writes every registered record at once, in registration order.
    virtual void ForceSaveAll() = 0;
    // An unregistered type is ignored. Clearing does not clear a dirty mark already set.
    template <typename T>
    void SetAllowSaving(bool allow)
    {
        SetAllowSavingOf(typeid(T), allow);
    }
    // Forbids saving for as long as the returned hold lives; holds nest with each other and
    // with SetAllowSaving(false). Nothing is held for an unregistered type.
    template <typename T>
    [[nodiscard]] SavingForbid ForbidSaving()
    {
        return SavingForbid(SavingForbidsOf(typeid(T)));
    }
    // Registered, saving allowed and no hold forbidding it.
    template <typename T>
    bool CanBeSaved() const
    {
        return CanBeSavedOf(typeid(T));
    }

protected:
    virtual void RegisterType(const std::type_info& type, const std::string& filename, bool encrypt, RecordCodec codec) = 0;
    virtual std::shared_ptr<void> GetInstanceOf(const std::type_info& type) = 0;
    virtual void UpdateInstanceOf(const std::type_info& type, std::shared_ptr<void> newInstance) = 0;
    virtual void SetDirtyOf(const std::type_info& type) = 0;
    virtual void ForceSaveOf(const std::type_info& type) = 0;
    virtual void SetAllowSavingOf(const std::type_info& type, bool allow) = 0;
    virtual bool CanBeSavedOf(const std::type_info& type) const = 0;
    // The record's hold count; null for an unregistered type.
    virtual std::shared_ptr<SavingForbidCount> SavingForbidsOf(const std::type_info& type) = 0;
};

} // namespace Persistent
