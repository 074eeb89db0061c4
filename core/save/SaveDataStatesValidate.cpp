/*
 * Picks out, at compile time, the save's fields that are shared pointers to types derived from
 * ISelfValidate, and has each one that is not null repair itself.
 */
#include "core/save/SaveDataStatesValidate.h"

#include "core/save/GameState.h"
#include "core/save/ISelfValidate.h"
#include "engine/core/Log.h"

#include <memory>
#include <string>
#include <type_traits>

namespace Persistent {

namespace {

template <typename T>
struct SelfValidatingPointer : std::false_type {};
template <typename T>
struct SelfValidatingPointer<std::shared_ptr<T>> : std::is_base_of<ISelfValidate, T> {};

} // namespace

void SaveDataStatesValidate::Validate(GameState& gameState)
{
    Engine::Json::ForEachField(gameState, [](std::string_view name, auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        // Field has lost its reference here; with the reference the specialisation would not match
        // and the sub-states would be skipped.
        if constexpr (SelfValidatingPointer<Field>::value) {
            Engine::Log::Info("<color=orange>Validating field</color>: " + std::string(name));
            // The name is logged before this check, so a log line also appears for a sub-state
            // that is null.
            if (field) field->Validate();
        }
    });
}

} // namespace Persistent
