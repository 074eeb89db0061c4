#pragma once
// What a layout group or size fitter asks of an element: the size it would like.
namespace Engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Negative: no opinion on that axis.
    virtual float preferredWidth() const = 0;
    virtual float preferredHeight() const = 0;
};

} // namespace Engine
