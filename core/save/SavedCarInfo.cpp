/*
 * Gives each default-constructed car a new GUID in text form.
 */
#include "core/save/SavedCarInfo.h"

#include "engine/core/Guid.h"

namespace Persistent {

SavedCarInfo::SavedCarInfo() : Guid(Engine::Guid::NewGuid().ToString()) {}

} // namespace Persistent
