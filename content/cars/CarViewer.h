#pragma once
// The developer's car view: one catalogue car, loaded through the car loader as a job would
// load it, standing on a floor under the main camera, seen from the front, side, back or
// inside. Builds into the world's active scene.
#include "engine/core/Bounds.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Career {
class GameJob;
}
namespace Cars {
class Car;
class CarLoader;
class CarLoaderHandle;
} // namespace Cars
namespace Engine {
class Camera;
class DiContainer;
class SignalBus;
class World;
} // namespace Engine

namespace Content {

// Lamp, Mirror and Window look at the car's first one as the element camera frames it.
enum class ECarView { Front, Side, Back, Interior, Lamp, Mirror, Window };
// How the viewed car looks: as a job finds it, foamed, halfway through the washing, or done.
// Cracked: the panes a replacement job renews; shattered just after the hammer; replaced once
// the new panes are in. Paintwork: washed, with its leaves, hard dirt and revealed scratches;
// paintwork-done: the same once they are cleaned.
enum class ECarViewState { Clean, Dirty, Foamed, HalfWashed, Cracked, Shattered, Replaced, Paintwork, PaintworkDone };

class CarViewer {
public:
    // "front", "side", "back" or "interior"; none for anything else.
    static std::optional<ECarView> ParseView(std::string_view name);
    // "clean", "dirty", "foamed", "half-washed", "cracked", "shattered", "replaced", "paintwork" or
    // "paintwork-done"; none for anything else.
    static std::optional<ECarViewState> ParseState(std::string_view name);
    // A job whose stages start the car in that state, in the model's own paint colour.
    static std::shared_ptr<Career::GameJob> JobFor(const std::string& carId, ECarViewState state);

    explicit CarViewer(Engine::World& world);
    ~CarViewer();
    CarViewer(const CarViewer&) = delete;
    CarViewer& operator=(const CarViewer&) = delete;

    // Starts loading the car for the job (a job of its own when none is given); Frame()
    // places the camera once it is ready.
    std::shared_ptr<Cars::CarLoaderHandle> Show(const std::string& carId, std::shared_ptr<Career::GameJob> job = nullptr);
    // Points the main camera at the loaded car from that side. False without a ready car.
    bool Frame(ECarView view);
    // What the stages' tools would have done by then: the front half washed, the fender mud
    // the fender game wipes, a few scratches. False without a ready car.
    bool Dress(ECarViewState state);

    Engine::Camera* camera() const { return _camera.get(); }

private:
    // The cracked panes broken out (shards in flight), or also renewed.
    void BreakCrackedWindows(Cars::Car& car, bool renew);
    void BuildStage();
    static void DressPaintwork(Cars::Car& car, bool done);
    void FitCamera(const Engine::Bounds& bounds, const Engine::Vector3& direction);

    Engine::World& _world;
    std::unique_ptr<Engine::SignalBus> _bus;
    std::unique_ptr<Engine::DiContainer> _container;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Cars::CarLoader> _loader;
    std::shared_ptr<Cars::CarLoaderHandle> _handle;
};

} // namespace Content
