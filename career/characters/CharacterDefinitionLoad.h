#pragma once
// The load of one character definition: wait for IsDone() (a routine may co_await it), read
// Result(), then Release() it. A definition that cannot be read is done with a null result.
#include "career/characters/CharacterDefinition.h"

#include <memory>
#include <string>

namespace Career {

class CharacterDefinitionLoad {
public:
    explicit CharacterDefinitionLoad(std::string address);

    bool IsDone() const { return true; }
    const CharacterDefinition* Result() const { return _definition.get(); }
    void Release() { _definition.reset(); }
    const std::string& Address() const { return _address; }

private:
    std::string _address;
    std::unique_ptr<CharacterDefinition> _definition;
};

} // namespace Career
