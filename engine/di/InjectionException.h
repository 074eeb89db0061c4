#pragma once
// Thrown for a container misuse that cannot go on: a missing binding, a binding that says
// nothing about how to make its object, a second binding of the same contract and id.
#include <stdexcept>
#include <string>

namespace Engine {

class InjectionException : public std::runtime_error {
public:
    explicit InjectionException(const std::string& what) : std::runtime_error(what) {}
};

} // namespace Engine
