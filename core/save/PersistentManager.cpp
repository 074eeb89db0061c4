#include "core/save/PersistentManager.h"

#include "core/save/StringEncryptionHelper.h"
#include "engine/core/Clock.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "engine/io/Application.h"
#include "engine/io/File.h"

#include <exception>

namespace Persistent {

std::string PersistentManager::PathOf(const std::string& filename)
{
    return Engine::Application::persistentDataPath() + "/" + filename;
}

void PersistentManager::OnEnable()
{
    _endOfFrame = world()->endOfFrame().Add(this, &PersistentManager::WriteDirtyHolders);
}

void PersistentManager::OnDisable()
{
    _endOfFrame.Reset();
}

void PersistentManager::RegisterType(const std::type_info& type, const std::string& filename, bool encrypt, RecordCodec codec)
{
    auto holder = std::make_unique<Holder>(Holder{std::type_index(type), nullptr, filename, true, encrypt, false, std::move(codec)});
    Holder* stored = holder.get();
    if (Holder* existing = Find(type)) {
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
    holder.Dirty = true;
}

void PersistentManager::SetDirtyOf(const std::type_info& type)
{
    Holder& holder = Get(type);
    if (holder.AllowSaving) holder.Dirty = true;
}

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
    if (Holder* holder = Find(type)) holder->AllowSaving = allow;
}

bool PersistentManager::CanBeSavedOf(const std::type_info& type) const
{
    const Holder* holder = Find(type);
    return holder != nullptr && holder->AllowSaving;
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
    if (!Engine::File::Exists(path)) return;

    auto fail = [&](const std::string& message) {
        Engine::Log::Error("[" + holder.Filename + "] Couldn't parse json save file: " + message);
        MoveAsideUnreadable(holder, path);
    };

    Engine::FileRead<std::string> read = Engine::File::ReadAllText(path);
    if (!read) return fail(read.Error);
    std::string text = std::move(*read);
    if (holder.Encrypt) {
        std::optional<std::string> plain = StringEncryptionHelper::Decrypt(text);
        if (!plain) return fail("the scrambled text is shorter than its marker or is not valid UTF-8");
        text = std::move(*plain);
    }
    std::string error;
    std::shared_ptr<void> instance = holder.Codec.Read(text, error);
    if (!instance) return fail(error);
    holder.Instance = std::move(instance);
}

void PersistentManager::MoveAsideUnreadable(const Holder& holder, const std::string& path)
{
    const std::string aside = path + ".unreadable-" + std::to_string(Engine::Clock::Now().Ticks());
    if (Engine::FileStatus moved = Engine::File::Move(path, aside); !moved) {
        Engine::Log::Error("[" + holder.Filename + "] Couldn't keep the unreadable save file: " + moved.Error);
        return;
    }
    Engine::Log::Warning("[" + holder.Filename + "] Unreadable save file kept as: " + aside);
}

bool PersistentManager::SaveInstance(Holder& holder)
{
    if (!holder.Instance) {
        Engine::Log::Error(holder.Filename + " instance is null, cannot save!");
        return true;
    }
    const std::string path = PathOf(holder.Filename);
    Engine::Log::Info("<color=green>Saving</color>: " + path);
    try {
        holder.Codec.Write(holder.Instance.get(), _text);
        if (holder.Encrypt) StringEncryptionHelper::EncryptInto(_text, _scrambled);
        const std::string& text = holder.Encrypt ? _scrambled : _text;
        if (Engine::FileStatus written = Engine::File::WriteAllTextAtomic(path, text); !written) {
            Engine::Log::Error("[" + holder.Filename + "] Couldn't write save file: " + written.Error);
            return false;
        }
    } catch (const std::exception& exception) {
        Engine::Log::Error("[" + holder.Filename + "] Couldn't write save file: " + exception.what());
        return false;
    }
    holder.Dirty = false;
    return true;
}

void PersistentManager::WriteDirtyHolders()
{
    // A failed write stops the pass: it and the holders after it are written next frame.
    for (auto& holder : _holders)
        if (holder->Dirty && !SaveInstance(*holder)) return;
}

} // namespace Persistent
