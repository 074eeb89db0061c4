#pragma once
// Field lists of the engine's value types, so records can hold them: a colour is written as
// {"r":..,"g":..,"b":..,"a":..}, a vector as {"x":..,"y":..,"z":..}.
#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/serialize/JsonFields.h"

#include <tuple>

namespace Engine::Json {

DETAILER_SERIALIZE(Engine::Color, r, g, b, a)
DETAILER_SERIALIZE(Engine::Color32, r, g, b, a)
DETAILER_SERIALIZE(Engine::Vector2, x, y)
DETAILER_SERIALIZE(Engine::Vector3, x, y, z)
DETAILER_SERIALIZE(Engine::Vector4, x, y, z, w)
DETAILER_SERIALIZE(Engine::Quaternion, x, y, z, w)
DETAILER_SERIALIZE(Engine::Rect, x, y, width, height)
DETAILER_SERIALIZE(Engine::Bounds, center, extents)

} // namespace Engine::Json
