#pragma once
// The preference store: typed values by key in a JSON file, written through (atomically) on
// every change. A file that cannot be read is moved aside and the store starts empty.
#include "engine/serialize/JsonAdapter.h"

#include <string>

namespace Engine {

class Prefs {
public:
    static constexpr const char* FileName = "prefs.json";
    static constexpr const char* UnreadableSuffix = ".unreadable";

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
};

} // namespace Engine
