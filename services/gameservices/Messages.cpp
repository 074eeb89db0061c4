/*
 * Builds and holds the one pair behind native dialogs: the platform and the component that hears
 * button presses. Both sit in a function-local static that Instance fills on demand, while Events
 * only looks and creates nothing.
 */
#include "services/gameservices/Messages.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "services/gameservices/MessagesPlatformFactory.h"
#include "services/gameservices/NativeMessagesEvents.h"

#include <memory>

namespace Services::GameServices {
namespace {

struct MessagesState {
    std::unique_ptr<IMessagesPlatform> Platform;
    Engine::Ref<NativeMessagesEvents> Events;
};

MessagesState& State()
{
    static MessagesState state;
    return state;
}

} // namespace

IMessagesPlatform& Messages::Instance()
{
    MessagesState& state = State();
    if (!state.Platform) state.Platform = MessagesPlatformFactory::Create();
    // Checked apart from the platform, so a component whose object is gone is made again while the
    // platform stays.
    if (!state.Events) {
        Engine::GameObject* object = Engine::GameObject::Create("NativeMessages");
        object->DontDestroyOnLoad();
        state.Events = object->AddComponent<NativeMessagesEvents>();
    }
    return *state.Platform;
}

NativeMessagesEvents* Messages::Events() { return State().Events.get(); }

} // namespace Services::GameServices
