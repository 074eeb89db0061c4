#pragma once
// What the on-screen coverage calculator draws for an element; asked when it registers.
namespace Cars::CarElements {

struct ScreenMaskCalculationInfo;

class IScreenMaskCalculatorProvider {
public:
    virtual ~IScreenMaskCalculatorProvider() = default;
    virtual ScreenMaskCalculationInfo ProvideCalculationInfo() = 0;
};

} // namespace Cars::CarElements
