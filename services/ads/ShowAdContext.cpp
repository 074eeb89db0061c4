/*
 * Records the single outcome of an ad request and passes it to handlers in the order they were
 * added.
 */
#include "services/ads/ShowAdContext.h"

#include <utility>

namespace Services {

ShowAdContext::CompletedDelegate& ShowAdContext::CompletedDelegate::operator+=(Handler handler)
{
    // Calling an empty function would throw, so none is stored; assigning one just clears the
    // list.
    if (handler)
        _handlers.push_back(std::move(handler));
    return *this;
}

ShowAdContext::CompletedDelegate& ShowAdContext::CompletedDelegate::operator=(Handler handler)
{
    _handlers.clear();
    return *this += std::move(handler);
}

void ShowAdContext::CompletedDelegate::operator()(bool success) const
{
    const auto handlers = _handlers;
    for (const auto& handler : handlers)
        handler(success);
}

bool ShowAdContext::Finish(EShowAdResponse response, bool success)
{
    if (_finished)
        return false;
    // Set before the handlers run, so a nested Finish returns false.
    _finished = true;
    _response = response;
    Completed(success);
    return true;
}

} // namespace Services
