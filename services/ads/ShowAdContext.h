#pragma once
// The answer to one ad request: whether it could start (Response, read right after the call)
// and, later, whether the ad ended completed (Completed, raised once).
#include "services/ads/EAdType.h"

#include <functional>
#include <vector>

namespace Services {

class ShowAdContext {
public:
    // A multicast callback: handlers are added with +=, or one handler replaces all with =.
    class CompletedDelegate {
    public:
        using Handler = std::function<void(bool success)>;

        CompletedDelegate& operator+=(Handler handler);
        CompletedDelegate& operator=(Handler handler);
        // Runs a snapshot, so a handler may add handlers without seeing them run now.
        void operator()(bool success) const;

    private:
        std::vector<Handler> _handlers;
    };

    ShowAdContext(EAdType adType, EShowAdResponse initialResponse) : _adType(adType), _response(initialResponse) {}
    ShowAdContext(const ShowAdContext&) = delete;
    ShowAdContext& operator=(const ShowAdContext&) = delete;

    EAdType AdType() const { return _adType; }
    EShowAdResponse Response() const { return _response; }
    void SetResponse(EShowAdResponse response) { _response = response; }

    // Sets the final response and raises Completed(success), the first time only: an ad
    // reports one outcome, so a later, contradicting report answers false and changes nothing.
    bool Finish(EShowAdResponse response, bool success);
    bool IsFinished() const { return _finished; }

    CompletedDelegate Completed;

private:
    EAdType _adType;
    EShowAdResponse _response;
    bool _finished = false;
};

} // namespace Services
