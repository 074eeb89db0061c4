/*
 * Supplies fake car elements for the car tests, plus a helper that counts log lines. A test adds
 * the fakes to objects below the car, which finds them through the same interfaces as real
 * elements. Public fields work in both directions: the test sets the answers the car will read,
 * and later checks what its calls left behind. Functions the tests do not need do nothing or
 * return a constant.
 */
#pragma once
// Small stand-ins for the car's elements: each records what the car asked of it.
#include "car/Car.h"
#include "car/elements/CarExteriorRatioInfo.h"
#include "car/elements/ICarCleanableLight.h"
#include "car/elements/ICarElementInitializable.h"
#include "car/elements/ICarExteriorElement.h"
#include "car/elements/ICarInteriorElementMat.h"
#include "car/elements/ICarInteriorElementSeat.h"
#include "car/elements/ICarWindow.h"
#include "car/elements/IFoamable.h"
#include "core/utils/TransformCopyUtils.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/routines/Routine.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace CarTesting {

using namespace Cars::CarElements;

// Sets itself up over a number of frames, reporting what the car's progress read meanwhile.
class FakeInitializable : public Engine::Component, public ICarElementInitializable {
public:
    // With 0 the loop is skipped and the routine finishes without waiting for a frame.
    int Frames = 0;
    // Not owned and may be null, in which case nothing is noted. Several elements can share one
    // vector, which then shows the order of their turns.
    std::vector<float>* ProgressSeen = nullptr;
    bool Initialized = false;

    Engine::Routine Initialize(Cars::Car& owner) override
    {
        // Noted before the first wait, so it shows the car's progress at the moment this element's
        // turn starts.
        if (ProgressSeen)
            ProgressSeen->push_back(owner.InitializationProgress());
        for (int i = 0; i < Frames; ++i)
            co_await Engine::NextFrame();
        Initialized = true;
    }
};

class FakeBody : public Engine::Component, public ICarExteriorElement {
public:
    // Handed back unchanged, so a test can feed in odd values such as a ratio of -1 and see how
    // the car averages them.
    CarExteriorRatioInfo Dirt;
    CarExteriorRatioInfo Droplets;
    // Commands in the order they arrive. Ratio queries and paint are not added, so a test can
    // compare the whole list exactly even after reading ratios.
    std::vector<std::string> Calls;
    // Holds only the last colour received, not how often it was set.
    Engine::Color Paint;

    void SetExteriorDirtCalculations(bool active) override { Calls.push_back(active ? "dirt on" : "dirt off"); }
    CarExteriorRatioInfo GetDirtRatio() override { return Dirt; }
    void RemoveDirtExterior() override { Calls.push_back("remove dirt"); }
    void SetWaterDropletsCalculations(bool active) override { Calls.push_back(active ? "drops on" : "drops off"); }
    CarExteriorRatioInfo GetWaterDropletsRatio() override { return Droplets; }
    void RemoveWaterDroplets() override { Calls.push_back("remove drops"); }
    void AddWaterDroplets() override { Calls.push_back("add drops"); }
    void SetDropletsVisibility(bool visible) override { Calls.push_back(visible ? "show drops" : "hide drops"); }
    void SetCarPaintColor(const Engine::Color& color) override { Paint = color; }
};

class FakeFoam : public Engine::Component, public IFoamable {
public:
    bool Excluded = false;
    // Returned without clamping, so values outside 0..1 reach the car and test its own limits.
    float Ratio = -1.0f;

    bool ExcludeFromRatioContribution() const override { return Excluded; }
    void SetFoamCalculations(bool) override {}
    float GetFoamRatio() override { return Ratio; }
    void RemoveAllFoam() override {}
};

class FakeWindow : public Engine::Component, public ICarWindow {
public:
    // Set by the test before the car wakes. The pointers are not owned, and null entries are
    // allowed.
    std::vector<ICarWindow*> Connected;
    std::vector<std::string> Calls;

    Engine::Transform* Transform() const override { return transform(); }
    Engine::MeshRenderer* MeshRenderer() const override { return nullptr; }
    Engine::Vector3 CameraOffset() const override { return {}; }
    Engine::Vector3 CenterOffset() const override { return {}; }
    float CameraRollAngle() const override { return 0.0f; }
    Engine::Vector3 GetWorldCenter() const override { return transform()->position(); }
    // Wetness and dirt switches go into the same list, so their relative order can be checked.
    void SetWindowDirtCalculations(bool active) override { Calls.push_back(active ? "dirt on" : "dirt off"); }
    float GetWindowDirtRatio() override { return 0.0f; }
    void RemoveWindowDirt() override { Calls.push_back("remove dirt"); }
    void SetWindowWetnessCalculations(bool active) override { Calls.push_back(active ? "wet on" : "wet off"); }
    float GetWetnessRatio() override { return 0.0f; }
    bool NeedReplacement() const override { return false; }
    // The callback is dropped without being called, here and in InsertNewWindow, so a caller that
    // waits for it gets no answer from this fake.
    void ShatterWindow(std::function<void()>) override {}
    void InsertNewWindow(std::function<void()>) override {}
    float CompleteThreshold() const override { return 1.0f; }
    const std::vector<ICarWindow*>& ConnectedWindows() const override { return Connected; }
    void SetWindowPaintable(bool) override {}
    void SetFullWet() override {}
};

class FakeLight : public Engine::Component, public ICarCleanableLight {
public:
    // Plays the same part as the window's list: lights named here belong to this one and are not
    // kept as main lights.
    std::vector<ICarCleanableLight*> Connected;

    Engine::Transform* Transform() const override { return transform(); }
    Engine::MeshRenderer* MeshRenderer() const override { return nullptr; }
    Engine::Vector3 CameraOffset() const override { return {}; }
    Engine::Vector3 CenterOffset() const override { return {}; }
    float CameraRollAngle() const override { return 0.0f; }
    Engine::Vector3 GetWorldCenter() const override { return transform()->position(); }
    const std::vector<ICarCleanableLight*>& ConnectedLights() const override { return Connected; }
    void SetMattedCalculations(bool) override {}
    // Constant, so cleaning the light through this fake does not change what it reports.
    float GetMattedRatio() override { return 1.0f; }
    void ForceCleanLight() override {}
    void RemoveMatte(float) override {}
    void AddWetness(float) override {}
    float GetWetLevel() override { return 0.0f; }
};

// A mat or seat that only tracks its take-out state.
template <typename Interface>
class FakeInteriorElement : public Engine::Component, public Interface {
public:
    // Starts in the car, so a test that finds it disassembled knows that set-up took it out.
    ECarInteriorElementState Current = ECarInteriorElementState::Assembled;
    // A count rather than a flag, so a second removal would be noticed too.
    int DirtRemoved = 0;

    // Changes state at once, whatever the argument, and only from Disassembled; in any other state
    // the call has no effect. Disassembly mirrors this from Assembled.
    void Assembly(bool) override
    {
        if (Current == ECarInteriorElementState::Disassembled)
            Current = ECarInteriorElementState::Assembled;
    }
    void Disassembly(bool) override
    {
        if (Current == ECarInteriorElementState::Assembled)
            Current = ECarInteriorElementState::Disassembled;
    }
    Engine::Transform* Transform() const override { return transform(); }
    ECarInteriorElementState State() const override { return Current; }
    const Utils::TransformInfo& OriginalTransformState() const override { return _original; }
    void SetPaintableActive(bool) override {}
    void SetHighlight(bool) override {}
    void SetInteriorElementDirtCalculations(bool) override {}
    // A constant -1, the same value the body and foam tests use for a missing measurement.
    float GetInteriorElementDirtRatio() override { return -1.0f; }
    void RemoveInteriorElementDirt() override { ++DirtRemoved; }
    void SetInteriorElementFoamCalculations(bool) override {}
    float GetInteriorElementFoamRatio() override { return -1.0f; }
    void RemoveInteriorElementFoam() override {}
    void CoverWithFoam() override {}

private:
    // A member because the interface returns a reference, which must stay valid after the call. It
    // keeps its default contents.
    Utils::TransformInfo _original;
};

using FakeMat = FakeInteriorElement<ICarInteriorElementMat>;

// Adds the seat's camera and damage queries to the shared take-out behaviour. The list of damaged
// spots stays empty and both damage ratios stay at -1.
class FakeSeat : public FakeInteriorElement<ICarInteriorElementSeat> {
public:
    const Cameras::InteriorElementCameraSettings& CameraSettings() const override { return _camera; }
    Engine::Vector3 FixedCameraElementRotation() const override { return {}; }
    Engine::Vector3 ForwardAxis() const override { return Engine::Vector3::forward(); }
    ESeatPlacementCleaningPosition CleaningPositionPlacement() const override { return ESeatPlacementCleaningPosition::Zero; }
    const std::vector<CarSeatDamage*>& DamagedSpots() const override { return _spots; }
    void SetDamageMaskCalculations(bool) override {}
    float GetDamageMaskRatio() override { return -1.0f; }
    void SetDamageTextureCalculations(bool) override {}
    float GetDamageTextureRatio() override { return -1.0f; }
    void RemoveDamage() override {}

private:
    // Kept as members for the same reason as the transform above: the getters return references to
    // them.
    Cameras::InteriorElementCameraSettings _camera;
    std::vector<CarSeatDamage*> _spots;
};

} // namespace CarTesting

namespace CarTesting {

// How many captured lines read exactly `text`.
inline int CountLines(const Engine::LogCapture& log, std::string_view text)
{
    // The whole text has to match, so a line with anything before or after it is not counted. The
    // cast gives an int that compares with plain literals without a signedness or width mismatch.
    return static_cast<int>(std::count_if(log.Entries().begin(), log.Entries().end(),
                                          [text](const Engine::LogEntry& entry) { return entry.text == text; }));
}

} // namespace CarTesting
