#pragma once
// An interior element that is taken out of the car and put back.
namespace Cars::CarElements {

class ICarInteriorElementAssemblable {
public:
    virtual ~ICarInteriorElementAssemblable() = default;
    // Only a Disassembled element reacts.
    virtual void Assembly(bool animate) = 0;
    // Only an Assembled element reacts; it ends Disassembled and hidden.
    virtual void Disassembly(bool animate) = 0;
};

} // namespace Cars::CarElements
