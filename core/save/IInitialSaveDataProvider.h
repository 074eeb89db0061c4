#pragma once
// Makes the game save a new player starts with.
#include <memory>

namespace Persistent {

struct GameState;

class IInitialSaveDataProvider {
public:
    virtual ~IInitialSaveDataProvider() = default;
    virtual std::shared_ptr<GameState> Get() = 0;
};

} // namespace Persistent
