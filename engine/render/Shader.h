#pragma once
// Shader property ids: every property name maps to one int for the life of the process, so
// game code looks its ids up once and sets material values by id.
#include <string>
#include <string_view>

namespace Engine {

class Shader {
public:
    static int PropertyToID(std::string_view name);
    // The name an id was made from; empty for an id never handed out.
    static const std::string& PropertyName(int id);
};

} // namespace Engine
