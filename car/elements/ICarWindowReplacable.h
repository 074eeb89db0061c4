#pragma once
// A cracked window that the replacement stage breaks out and renews.
#include <functional>

namespace Cars::CarElements {

class ICarWindowReplacable {
public:
    virtual ~ICarWindowReplacable() = default;
    // Cracked, and the job has the window-replacement stage.
    virtual bool NeedReplacement() const = 0;
    // Start their routines; onFinished (may be empty) runs when each ends.
    virtual void ShatterWindow(std::function<void()> onFinished) = 0;
    virtual void InsertNewWindow(std::function<void()> onFinished) = 0;
};

} // namespace Cars::CarElements
