#pragma once
// Turns one cached asset into promo data: a video as it is, a picture decoded.
#include "engine/events/Event.h"
#include "services/kestro/CrossPromo/CrossPromoData.h"

#include <memory>

namespace kestro::CrossPromo {

class CrossPromoDataParser {
public:
    // Raises OnFinishedParsing for videos and pictures (none when the picture does not
    // decode); other types raise nothing.
    void Parse(const Content::ContentAsset& asset);

    Engine::EventSink<std::shared_ptr<CrossPromoData>> OnFinishedParsing() { return _onFinishedParsing; }

private:
    Engine::Event<std::shared_ptr<CrossPromoData>> _onFinishedParsing;
};

} // namespace kestro::CrossPromo
