/*
 * Gives each object the next id from one counter and a handle shared with its Refs, which is
 * emptied on destruction so they read null.
 */
#include "engine/core/Object.h"

namespace Engine {
namespace {
uint64_t NextInstanceId()
{
    static uint64_t next = 1;
    return next++;
}
} // namespace

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    : _name(std::move(name)), _instanceId(NextInstanceId()), _handle(new Detail::ObjectHandle{this, 0})
{
}

Object::~Object() { InvalidateHandle(); }

void Object::InvalidateHandle()
{
    if (_handle.get())
        _handle.get()->object = nullptr;
}

} // namespace Engine
