#pragma once
// A save time that stamps itself: each time it is written it takes the current local time, so
// every write of a record that holds one records when it happened. Only the ticks are read
// back; the text is for people reading the file.
#include "engine/core/DateTime.h"
#include "engine/serialize/JsonAdapter.h"

#include <cstdint>
#include <string>

namespace Utils {

class SerializableCurrentDateTime {
public:
    Engine::DateTime DateTime() const { return Engine::DateTime(_ticks, Engine::DateTimeKind::Local); }
    std::int64_t Ticks() const { return _ticks; }
    const std::string& DateTimeString() const { return _dateTimeString; }

    // Takes the current local time (done by every write).
    void Stamp() const;

private:
    friend struct Engine::Json::Adapter<SerializableCurrentDateTime>;

    // Written from the const write path of the serialiser, hence mutable.
    mutable std::int64_t _ticks = 0;
    mutable std::string _dateTimeString;
};

} // namespace Utils

template <>
struct Engine::Json::Adapter<Utils::SerializableCurrentDateTime> {
    static Value Write(const Utils::SerializableCurrentDateTime& value);
    static void Read(const Value& json, Utils::SerializableCurrentDateTime& out);
};
