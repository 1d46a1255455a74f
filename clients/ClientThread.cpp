/*
 * Runs delayed actions as coroutines on a component in the persistent scene, which is reached
 * through a run-local reference.
 */
#include "clients/ClientThread.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace clients {
namespace {

using namespace engine;

class ClientClock : public Component {
public:
    // Takes the action by value, so the coroutine owns it across the wait.
    static Routine Delay(float seconds, std::function<void()> action) {
        co_await RealSeconds(seconds);
        action();
    }
};

RunLocal<Ref<ClientClock>> clientClock{
    [] { return Ref<ClientClock>(Scenes::Persistent().AddChild("ClientClock").Add<ClientClock>()); }};

}  // namespace

void Later(float seconds, std::function<void()> action) {
    (*clientClock)->Run(ClientClock::Delay(seconds, std::move(action)));
}

}  // namespace clients
