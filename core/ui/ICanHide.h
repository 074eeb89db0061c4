#pragma once

namespace UI {

// Something that can be shown and hidden without arguments (panels and a few containers).
class ICanHide {
public:
    virtual ~ICanHide() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace UI
