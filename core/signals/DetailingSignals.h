/*
 * Gives each cleaning or assembly event a type of its own, so events are told apart by type alone.
 * A listener of an empty one learns that the step happened, not which part it concerned.
 */
#pragma once
// Detailing stage signals; only InteriorElementCleanedSignal carries data.


namespace Detailing::Signals {

class DetailingTaskCompletedSignal {};

class CarLightCleanedSignal {};

class CarMirrorCleanedSignal {};

enum class EInteriorElement { SteeringWheel = 0 };

class InteriorElementCleanedSignal {
public:
    // Being explicit, it keeps a bare enum value from turning silently into a signal.
    explicit InteriorElementCleanedSignal(EInteriorElement element) : Element(element) {}
    EInteriorElement Element;
};

class CarMatCleanedSignal {};

class CarSeatCleanedSignal {};

class WheelCleanedSignal {};

class WindowCleanedSignal {};

class TrashCollectedSignal {};

class FoamAppliedSignal {};

class InteriorElementAssembledSignal {};

class InteriorElementDisassembledSignal {};

class InteriorVacuumedSignal {};

class ExteriorWashedSignal {};

class ExteriorWipedSignal {};

class HardDirtRemovedSignal {};

class ScratchRemovedSignal {};

class WindowReplacedSignal {};

} // namespace Detailing::Signals
