#pragma once
// Performs every HTTP GET of the SDK as a routine on its persistent object and announces each
// result to every subscriber.
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/io/HttpResponse.h"
#include "engine/routines/Routine.h"
#include "services/kestro/Utils/DownloadedData.h"

#include <optional>
#include <string>

namespace kestro::Utils {

class KestroDataDownloader : public Engine::Component {
public:
    // Generous, so a host that never answers cannot hold the SDK in its download for ever.
    static constexpr double RequestTimeoutSeconds = 30.0;

    void Download(const std::string& dataId, const std::string& url);
    Engine::Routine GetData(std::string dataId, std::string url);

    Engine::EventSink<const DownloadedData&> OnDataDownloadCompleted() { return _onDataDownloadCompleted; }

private:
    static DownloadedData ToDownloadedData(const std::string& dataId, const std::optional<Engine::HttpResponse>& response);

    Engine::Event<const DownloadedData&> _onDataDownloadCompleted;
};

} // namespace kestro::Utils
