/*
 * Keeps records in memory and moves them to and from files in the persistent-data folder.
 * Registering a type stores a holder and reads its file through the holder's codec, unscrambling
 * the text first if the holder is encrypted. Later changes arrive as a new instance or a dirty
 * mark, and the end-of-frame pass or a forced save hands the holder to SaveInstance, which
 * serialises, scrambles if asked and writes. A failed write leaves the holder dirty, and its Retry
 * decides when the pass tries again. The scratch buffers are shared by the holders, so writes must
 * run one at a time.
 */
#include "core/save/PersistentManager.h"

#include "core/save/StringEncryptionHelper.h"
#include "engine/core/Clock.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "engine/io/Application.h"
#include "engine/io/AsideCopy.h"
#include "engine/io/File.h"

#include <exception>

namespace Persistent {

std::string PersistentManager::PathOf(const std::string& filename)
{
    return Engine::Application::persistentDataPath() + "/" + filename;
}

void PersistentManager::OnEnable()
{
    // The world must exist here, unlike in Now. Dirty marks set before this subscription simply
    // wait for the first pass.
    _endOfFrame = world()->endOfFrame().Add(this, &PersistentManager::WriteDirtyHolders);
}

void PersistentManager::OnDisable()
{
    // Quitting: a record still waiting out a failed write gets one last try rather than being
    // lost with the run. Records written without trouble are not touched here.
    for (auto& holder : _holders)
        if (holder->Dirty && holder->Retry.Waiting()) SaveInstance(*holder);
    // Dropped after the last tries. From here a dirty mark leads to no write until OnEnable runs
    // again, though forced saves still work.
    _endOfFrame.Reset();
}

void PersistentManager::RegisterType(const std::type_info& type, const std::string& filename, bool encrypt, RecordCodec codec)
{
    auto holder = std::make_unique<Holder>(std::type_index(type));
    holder->Filename = filename;
    holder->Encrypt = encrypt;
    holder->Codec = std::move(codec);
    // Taken before the move below, which leaves holder null. The object itself does not move, so
    // the pointer still serves LoadInstance.
    Holder* stored = holder.get();
    if (Holder* existing = Find(type)) {
        // Callers may still share the old count through SavingForbidsOf; a new count would forget
        // their holds. This must precede the swap, which destroys the old holder along with its
        // instance, dirty mark and AllowSaving, none of which are carried over.
        holder->Forbids = existing->Forbids;
        for (auto& slot : _holders)
            if (slot.get() == existing) slot = std::move(holder);
    } else {
        _holders.push_back(std::move(holder));
    }
    LoadInstance(*stored);
}

std::shared_ptr<void> PersistentManager::GetInstanceOf(const std::type_info& type)
{
    return Get(type).Instance;
}

void PersistentManager::UpdateInstanceOf(const std::type_info& type, std::shared_ptr<void> newInstance)
{
    Holder& holder = Get(type);
    holder.Instance = std::move(newInstance);
    // Marked even while saving is forbidden, unlike in SetDirtyOf.
    holder.Dirty = true;
}

void PersistentManager::SetDirtyOf(const std::type_info& type)
{
    Holder& holder = Get(type);
    // Permission is tested when the mark is asked for, not when the file is written. A request
    // made while saving is forbidden is dropped rather than postponed, and a mark set earlier is
    // still written.
    if (SavingAllowed(holder)) holder.Dirty = true;
}

// Writes at once without asking SavingAllowed or waiting out the back-off. An unregistered type
// throws in Get.
void PersistentManager::ForceSaveOf(const std::type_info& type)
{
    Holder& holder = Get(type);
    Engine::Log::Info("Force Saved");
    // A forced write that fails is not lost: the end-of-frame pass tries again.
    if (!SaveInstance(holder)) holder.Dirty = true;
}

void PersistentManager::ForceSaveAll()
{
    for (auto& holder : _holders)
        if (!SaveInstance(*holder)) holder->Dirty = true;
}

void PersistentManager::SetAllowSavingOf(const std::type_info& type, bool allow)
{
    // An unregistered type is ignored here, while the calls that go through Get throw.
    if (Holder* holder = Find(type)) holder->AllowSaving = allow;
}

bool PersistentManager::CanBeSavedOf(const std::type_info& type) const
{
    const Holder* holder = Find(type);
    return holder != nullptr && SavingAllowed(*holder);
}

std::shared_ptr<SavingForbidCount> PersistentManager::SavingForbidsOf(const std::type_info& type)
{
    Holder* holder = Find(type);
    return holder ? holder->Forbids : nullptr;
}

PersistentManager::Holder* PersistentManager::Find(const std::type_info& type) const
{
    for (const auto& holder : _holders)
        if (holder->InstanceType == std::type_index(type)) return holder.get();
    return nullptr;
}

PersistentManager::Holder& PersistentManager::Get(const std::type_info& type) const
{
    if (Holder* holder = Find(type)) return *holder;
    throw Engine::KeyNotFoundException("The given key '" + Engine::TypeName(type) + "' was not present in the dictionary.");
}

void PersistentManager::LoadInstance(Holder& holder)
{
    const std::string path = PathOf(holder.Filename);
    // Without a file the instance stays null, which is how a caller such as the installer learns
    // that it must supply a fresh record.
    if (!Engine::File::EntryExists(path)) return;

    // A file that cannot be read says nothing about the save inside it: it may be fine once
    // the permission or the disk is mended, so it stays where it is and is not written over.
    Engine::FileRead<std::string> read = Engine::File::ReadAllText(path);
    if (!read) {
        holder.WritingOff = true;
        Engine::Log::Error("[" + holder.Filename + "] Couldn't read save file: " + read.Error
                           + ". The file is left as it is and nothing is saved to it until the game starts again.");
        return;
    }

    // Both kinds of corruption end here with the instance still null. WritingOff stays false, so a
    // fresh record can later be written under the same name.
    auto corrupt = [&](const std::string& message) {
        Engine::Log::Error("[" + holder.Filename + "] Couldn't parse json save file: " + message);
        MoveAsideUnreadable(holder, path);
    };
    std::string text = std::move(*read);
    if (holder.Encrypt) {
        std::optional<std::string> plain = StringEncryptionHelper::Decrypt(text);
        if (!plain) return corrupt("the scrambled text is shorter than its marker or is not valid UTF-8");
        text = std::move(*plain);
    }
    std::string error;
    std::shared_ptr<void> instance = holder.Codec.Read(text, error);
    if (!instance) return corrupt(error);
    // The record is used all the same. The copy is put off until the first write, so a run that
    // writes nothing leaves the file as it was.
    if (std::optional<std::string> newer = holder.Codec.NewerBuild(instance.get())) {
        holder.KeepCopyBeforeWrite = *newer;
        Engine::Log::Warning("[" + holder.Filename + "] " + *newer
                             + ": this build keeps a copy of the file before it first writes it");
    }
    holder.Instance = std::move(instance);
}

void PersistentManager::MoveAsideUnreadable(const Holder& holder, const std::string& path)
{
    std::string aside;
    if (Engine::FileStatus moved = Engine::AsideCopy::MoveAside(path, "unreadable", aside); !moved) {
        Engine::Log::Error("[" + holder.Filename + "] Couldn't keep the unreadable save file: " + moved.Error);
        return;
    }
    Engine::Log::Warning("[" + holder.Filename + "] Unreadable save file kept as: " + aside);
}

bool PersistentManager::KeepNewerBuildCopy(Holder& holder, const std::string& path)
{
    // The reason text doubles as the flag: empty means no copy is owed. It is cleared once a copy
    // exists or the file is gone, so a failed copy is tried again on the next save.
    if (holder.KeepCopyBeforeWrite.empty()) return true;
    if (!Engine::File::Exists(path)) { // gone meanwhile: nothing left to keep
        holder.KeepCopyBeforeWrite.clear();
        return true;
    }
    std::string aside;
    if (Engine::FileStatus copied = Engine::AsideCopy::CopyAside(path, "newer", aside); !copied) {
        ReportFailedWrite(holder, "couldn't keep a copy of the newer build's file first: " + copied.Error);
        return false;
    }
    Engine::Log::Warning("[" + holder.Filename + "] " + holder.KeepCopyBeforeWrite + ": the file as it was is kept as: " + aside);
    holder.KeepCopyBeforeWrite.clear();
    return true;
}

bool PersistentManager::SaveInstance(Holder& holder)
{
    if (!holder.Instance) {
        Engine::Log::Error(holder.Filename + " instance is null, cannot save!");
        return true;
    }
    if (holder.WritingOff) { // said once, when the file could not be read
        // Left set, the mark would bring the end-of-frame pass back to this holder every frame.
        holder.Dirty = false;
        return true;
    }
    const std::string path = PathOf(holder.Filename);
    Engine::Log::Info("<color=green>Saving</color>: " + path);
    // The copy has to come first: when it fails, the short circuit skips WriteFile and the newer
    // build's file is not replaced.
    if (!KeepNewerBuildCopy(holder, path) || !WriteFile(holder, path)) {
        holder.Dirty = true;
        return false;
    }
    holder.Dirty = false;
    if (const int failures = holder.Retry.Succeeded(); failures > 0)
        Engine::Log::Info("[" + holder.Filename + "] Saved again after " + std::to_string(failures) + " failed writes");
    return true;
}

bool PersistentManager::WriteFile(Holder& holder, const std::string& path)
{
    // Serialising can throw where writing returns an error. Both become a reported failure and
    // false, so a standard exception does not break off the caller's loop over the holders.
    try {
        holder.Codec.Write(holder.Instance.get(), _text);
        if (holder.Encrypt) StringEncryptionHelper::EncryptInto(_text, _scrambled);
        const std::string& text = holder.Encrypt ? _scrambled : _text;
        if (Engine::FileStatus written = Engine::File::WriteAllTextAtomic(path, text); !written) {
            ReportFailedWrite(holder, written.Error);
            return false;
        }
    } catch (const std::exception& exception) {
        ReportFailedWrite(holder, exception.what());
        return false;
    }
    return true;
}

void PersistentManager::ReportFailedWrite(Holder& holder, const std::string& error)
{
    // Failed must be called for every failure, as it records the time for the back-off; its result
    // only decides whether this one is logged.
    if (!holder.Retry.Failed(Now())) return;
    Engine::Log::Error("[" + holder.Filename + "] Couldn't write save file: " + error + " (kept in memory; next try in "
                       + std::to_string(static_cast<int>(holder.Retry.Delay())) + " s, failures reported once a minute)");
}

void PersistentManager::WriteDirtyHolders()
{
    // A failed write stops the pass: it and the holders after it are written in a later frame;
    // one that failed before waits out its back-off.
    const double now = Now();
    // Say A, B and C are dirty and B fails: A is written, and the return leaves B and C for later.
    // In the next frame B is still waiting, so C is written, and the second loop then tries B at
    // once instead of letting it wait on.
    bool wrote = false;
    for (auto& holder : _holders) {
        if (!holder->Dirty || !holder->Retry.Due(now)) continue;
        if (!SaveInstance(*holder)) return;
        wrote = true;
    }
    // A write went through, so the disk may be fine again: the waiting ones need not wait on.
    if (!wrote) return;
    for (auto& holder : _holders)
        if (holder->Dirty && holder->Retry.Waiting() && !SaveInstance(*holder)) return;
}

double PersistentManager::Now() const
{
    // A save can be forced while the component has no world; the retry clock then reads 0.
    return world() != nullptr ? world()->time().unscaledTime : 0.0;
}

} // namespace Persistent
