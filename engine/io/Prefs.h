#pragma once
// The preference store: typed values by key in a JSON file, written through (atomically) on
// every change. A file that is read and found broken is kept aside under a time-stamped name
// and the store starts empty; one that cannot be read at all (no permission, a folder in its
// place) is left alone, and the store starts empty and writes nothing over it.
#include "engine/serialize/JsonAdapter.h"

#include <string>

namespace Engine {

class Prefs {
public:
    static constexpr const char* FileName = "prefs.json";
    // A broken file is kept as prefs.json.unreadable-<local ticks>.
    static constexpr const char* UnreadableReason = "unreadable";

    explicit Prefs(std::string filePath);

    // The game's store: prefs.json in the persistent folder (follows a change of that folder).
    static Prefs& Default();

    // A key holding another type than asked for reads as the default.
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;

    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    const std::string& filePath() const { return _filePath; }

private:
    const Json::Value* Find(const std::string& key) const;
    void Set(const std::string& key, Json::Value value);
    void Load();
    void Write() const;

    std::string _filePath;
    Json::Value _values = Json::Value::object();
    bool _writingOff = false;
};

} // namespace Engine
