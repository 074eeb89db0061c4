/*
 * Keeps preferences as one JSON object in memory and saves the whole object on each change. The
 * constructor loads the file; getters go through Find and fall back to the default, while setters
 * go through Set, which stores the value and calls Write. Load also decides whether this run may
 * write: once it sets _writingOff, changes live in memory only.
 */
#include "engine/io/Prefs.h"

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/AsideCopy.h"
#include "engine/io/File.h"
#include "engine/serialize/Json.h"

#include <limits>
#include <memory>
#include <utility>

namespace Engine {
namespace {

// Empty when values now hold the text's object, else what was wrong with it.
std::string ParseValues(const std::string& text, Json::Value& values)
{
    std::string error;
    Json::Value parsed;
    if (!Json::TryParse(text, parsed, error)) return error;
    if (!parsed.is_object()) return "the file does not hold an object";
    // Assigned only after both checks, so a failed parse leaves the caller's values as they were
    // and the store always holds an object.
    values = std::move(parsed);
    return {};
}

} // namespace

Prefs::Prefs(std::string filePath) : _filePath(std::move(filePath))
{
    Load();
}

Prefs& Prefs::Default()
{
    static std::unique_ptr<Prefs> instance;
    std::string path = Application::persistentDataPath() + "/" + FileName;
    // A changed path replaces the store and destroys the earlier one, so callers must fetch it
    // again after the persistent folder changes.
    if (!instance || instance->filePath() != path) instance = std::make_unique<Prefs>(path);
    return *instance;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) const
{
    const Json::Value* value = Find(key);
    return value != nullptr && value->is_string() ? value->get<std::string>() : defaultValue;
}

int Prefs::GetInt(const std::string& key, int defaultValue) const
{
    const Json::Value* value = Find(key);
    if (value == nullptr || !value->is_number_integer()) return defaultValue;
    int result = defaultValue;
    std::string error;
    // A conversion that reports failure gives the default, whatever it may have left in result.
    return Json::FromJson(*value, result, error) ? result : defaultValue;
}

float Prefs::GetFloat(const std::string& key, float defaultValue) const
{
    const Json::Value* value = Find(key);
    // An integer reads as the default even where a float could hold it, which is why SetFloat
    // stores floating-point numbers only.
    if (value == nullptr || !value->is_number_float()) return defaultValue;
    float result = defaultValue;
    std::string error;
    return Json::FromJson(*value, result, error) ? result : defaultValue;
}

void Prefs::SetString(const std::string& key, const std::string& value)
{
    Set(key, value);
}

void Prefs::SetInt(const std::string& key, int value)
{
    Set(key, value);
}

void Prefs::SetFloat(const std::string& key, float value)
{
    Json::Value number = Json::ToJson(value);
    // A float that the file would show as "2" must still read back as a float.
    if (!number.is_number_float()) number = static_cast<double>(value);
    Set(key, std::move(number));
}

bool Prefs::HasKey(const std::string& key) const
{
    return Find(key) != nullptr;
}

void Prefs::DeleteKey(const std::string& key)
{
    // Deleting a key that is not there leaves the file untouched.
    if (_values.erase(key) > 0) Write();
}

void Prefs::DeleteAll()
{
    _values = Json::Value::object();
    Write();
}

const Json::Value* Prefs::Find(const std::string& key) const
{
    auto it = _values.find(key);
    // Points into _values, so it must be used before the next change to the store.
    return it == _values.end() ? nullptr : &*it;
}

void Prefs::Set(const std::string& key, Json::Value value)
{
    _values[key] = std::move(value);
    Write();
}

void Prefs::Load()
{
    // No file yet is not an error: the store starts empty, writing stays on and the first change
    // creates the file.
    if (!File::EntryExists(_filePath)) return;
    auto text = File::ReadAllText(_filePath);
    if (!text) {
        _writingOff = true;
        Log::Error("[Prefs] Couldn't read " + _filePath + ": " + text.Error
                   + "; starting with empty preferences, the file is left as it is and not written this run");
        return;
    }
    std::string error = ParseValues(*text, _values);
    if (error.empty()) return;
    // Keep the broken file for inspection rather than overwriting it with the next change.
    std::string aside;
    // Once the broken file has moved, its path is free and later changes may write a new file
    // there.
    if (FileStatus moved = AsideCopy::MoveAside(_filePath, UnreadableReason, aside); !moved) {
        _writingOff = true; // writing would replace the only copy
        Log::Error("[Prefs] Couldn't read " + _filePath + ": " + error + "; starting with empty preferences, not written this run ("
                   + moved.Error + ")");
        return;
    }
    Log::Error("[Prefs] Couldn't read " + _filePath + ": " + error + "; starting with empty preferences (old file kept as " +
               aside + ")");
}

void Prefs::Write() const
{
    if (_writingOff) return;
    // A failed save is only logged. The change stays in memory, and the next one writes the whole
    // object again.
    if (FileStatus status = File::WriteAllTextAtomic(_filePath, Json::ToString(_values)); !status)
        Log::Error("[Prefs] Couldn't save preferences: " + status.Error);
}

} // namespace Engine
