/*
 * Writes the present time as a JSON object of ticks and text, and reads back the ticks if they lie
 * within the calendar.
 */
#include "core/save/SerializableCurrentDateTime.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <string>

namespace Utils {

void SerializableCurrentDateTime::Stamp() const
{
    // One clock reading feeds both members, so ticks and text name the same moment.
    const Engine::DateTime now = Engine::Clock::Now();
    _ticks = now.Ticks();
    _dateTimeString = now.ToString();
}

} // namespace Utils

Engine::Json::Value Engine::Json::Adapter<Utils::SerializableCurrentDateTime>::Write(
    const Utils::SerializableCurrentDateTime& value)
{
    // Comes before the members are copied, or the file would hold the previous stamp.
    value.Stamp();
    Value json = Value::object();
    json["Ticks"] = value._ticks;
    json["DateTimeString"] = value._dateTimeString;
    return json;
}

void Engine::Json::Adapter<Utils::SerializableCurrentDateTime>::Read(const Value& json,
                                                                     Utils::SerializableCurrentDateTime& out)
{
    if (json.is_null()) return;
    if (!json.is_object()) Detail::ThrowMismatch("an object", json);
    const auto& members = json.get_ref<const Value::object_t&>();
    std::size_t cursor = 0;
    // Starts from the current value, so a missing Ticks member changes nothing, and a rejected
    // number stays in this local instead of reaching out.
    std::int64_t ticks = out._ticks;
    if (const Value* member = Detail::FindMember(members, "Ticks", cursor)) Detail::ReadMember(*member, ticks, "Ticks");
    // A time outside the calendar is not worth losing the save over: the next write stamps it.
    if (ticks < 0 || ticks > Engine::DateTime::MaxTicks) {
        Engine::Log::Warning("Save time ticks outside the calendar ignored: " + std::to_string(ticks));
        return;
    }
    out._ticks = ticks;
}
