/*
 * Makes promo data from one cached asset and hands it to listeners through an event instead of a
 * return value.
 */
#include "services/kestro/CrossPromo/CrossPromoDataParser.h"

#include "services/kestro/CrossPromo/StillPicture.h"
#include "services/kestro/Utils/Logger.h"

namespace kestro::CrossPromo {

void CrossPromoDataParser::Parse(const Content::ContentAsset& asset)
{
    std::shared_ptr<CrossPromoData> data;
    if (asset.Type == Config::ContentType::Video) {
        data = std::make_shared<CrossPromoData>(asset);
    } else if (asset.Type == Config::ContentType::Image) {
        if (auto texture = DecodeStillPicture(asset.Bytes)) {
            data = std::make_shared<CrossPromoData>(asset);
            data->StaticFrame = std::move(texture);
        } else {
            Utils::Logger::Error("Couldn't extract a texture from asset");
        }
    } else {
        return;
    }
    // The pointer is still null here for a picture that did not decode, so listeners must check it
    // before use.
    _onFinishedParsing(data);
}

} // namespace kestro::CrossPromo
