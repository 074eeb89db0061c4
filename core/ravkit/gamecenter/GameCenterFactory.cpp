/*
 * Keeps the choice of implementation in one place: callers get the interface, with GameCenterNull
 * behind it in every case.
 */
#include "core/ravkit/gamecenter/GameCenterFactory.h"

#include "core/ravkit/gamecenter/GameCenterNull.h"

namespace Ravkit::Modules::GameCenter {

IGameCenter* GameCenterFactory::Create(Engine::GameObject* host)
{
    if (!host) {
        host = Engine::GameObject::Create("Native Platform");
        host->DontDestroyOnLoad();
    }
    return host->AddComponent<GameCenterNull>();
}

} // namespace Ravkit::Modules::GameCenter
