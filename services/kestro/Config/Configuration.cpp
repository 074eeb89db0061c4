/*
 * Gives each content type a fixed English label, which the content cache uses when it logs its
 * assets.
 */
#include "services/kestro/Config/Configuration.h"

namespace kestro::Config {

const char* ContentTypeName(ContentType type)
{
    switch (type) {
    case ContentType::Unknown: return "Unknown";
    case ContentType::Image: return "Image";
    case ContentType::Gif: return "Gif";
    case ContentType::Video: return "Video";
    }
    return "Unknown";
}

} // namespace kestro::Config
