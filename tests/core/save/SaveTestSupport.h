#pragma once
// A save manager on its own object in a FrameDriver world (whose persistent folder is a
// temporary one), and helpers to read and plant files there.
#include "core/save/PersistentManager.h"
#include "core/save/StringEncryptionHelper.h"
#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "tests/support/FrameDriver.h"

#include <string>

namespace SaveTests {

class SaveManagerTest : public Engine::Testing::FrameDriver {
protected:
    SaveManagerTest()
    {
        manager = Create("PersistentManager")->AddComponent<Persistent::PersistentManager>();
        Step(); // the manager is enabled and hooked to the end of frame
        log().Clear();
    }

    std::string PathOf(const std::string& file) const { return dataPath() + "/" + file; }
    std::string ReadFile(const std::string& file) const
    {
        auto read = Engine::File::ReadAllText(PathOf(file));
        return read ? *read : std::string();
    }
    void WriteFile(const std::string& file, const std::string& text) const
    {
        ASSERT_TRUE(Engine::File::WriteAllTextAtomic(PathOf(file), text).Ok);
    }
    void WriteScrambled(const std::string& file, const std::string& json) const
    {
        WriteFile(file, Persistent::StringEncryptionHelper::Encrypt(json));
    }
    std::string ReadUnscrambled(const std::string& file) const
    {
        return Persistent::StringEncryptionHelper::Decrypt(ReadFile(file)).value_or("<unreadable>");
    }
    // Writes reach the log as one "Saving" line each.
    int Writes() const
    {
        int count = 0;
        for (const Engine::LogEntry& entry : const_cast<SaveManagerTest*>(this)->log().Entries())
            if (entry.text.rfind("<color=green>Saving</color>: ", 0) == 0) ++count;
        return count;
    }
    // Files in the data folder whose name starts with prefix.
    int FilesStartingWith(const std::string& prefix) const
    {
        int count = 0;
        for (const std::string& path : Engine::File::ListFiles(dataPath()))
            if (path.rfind(PathOf(prefix), 0) == 0) ++count;
        return count;
    }

    Persistent::PersistentManager* manager = nullptr;
};

} // namespace SaveTests
