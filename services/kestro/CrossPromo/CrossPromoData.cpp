/*
 * Keeps a promo's show counter and its two timestamps in the preference store, each under a prefix
 * joined to the promo id. The accessors go straight to the store, so objects made for the same id
 * share one counter. Constructing an object can therefore write to the store, not just read it.
 */
#include "services/kestro/CrossPromo/CrossPromoData.h"

#include "engine/io/Prefs.h"
#include "services/kestro/Utils/InvariantNumbers.h"

namespace kestro::CrossPromo {
namespace {

const std::string ShowCounterPrefix = "ShowCounter_";
const std::string FileTimestampPrefix = "FileTimestamp_";
const std::string MetaTimestampPrefix = "MetaTimestamp_";

} // namespace

CrossPromoData::CrossPromoData(Content::ContentAsset videoAsset) : VideoAsset(std::move(videoAsset))
{
    const std::int64_t storedFile = FileTimestamp();
    const std::int64_t storedMeta = MetaTimestamp();
    // One newer stamp is enough to refill the counter: with file stamp 100 stored and 120 on the
    // asset, the shows start again at ShowLimit and 120 is stored, so the next object made from
    // that asset keeps the counter as it is, provided neither stamp is 0.
    if (storedFile < VideoAsset.FileTimestamp || storedMeta < VideoAsset.MetaTimestamp || storedFile == 0 || storedMeta == 0) {
        SetShowCounter(VideoAsset.ShowLimit);
        SetFileTimestamp(VideoAsset.FileTimestamp);
        SetMetaTimestamp(VideoAsset.MetaTimestamp);
    }
}

int CrossPromoData::ShowCounter() const { return Engine::Prefs::Default().GetInt(ShowCounterPrefix + PrefId(), 0); }
void CrossPromoData::SetShowCounter(int value) { Engine::Prefs::Default().SetInt(ShowCounterPrefix + PrefId(), value); }

std::int64_t CrossPromoData::FileTimestamp() const { return ReadTimestamp(FileTimestampPrefix); }
void CrossPromoData::SetFileTimestamp(std::int64_t value) { WriteTimestamp(FileTimestampPrefix, value); }
std::int64_t CrossPromoData::MetaTimestamp() const { return ReadTimestamp(MetaTimestampPrefix); }
void CrossPromoData::SetMetaTimestamp(std::int64_t value) { WriteTimestamp(MetaTimestampPrefix, value); }

std::int64_t CrossPromoData::ReadTimestamp(const std::string& prefix) const
{
    const std::string text = Engine::Prefs::Default().GetString(prefix + PrefId(), "");
    try {
        return Utils::InvariantNumbers::ParseInt64(text);
    } catch (const Utils::NumberFormatError&) {
        // The constructor takes 0 as nothing stored, so unreadable text leads to a refill.
        return 0;
    }
}

void CrossPromoData::WriteTimestamp(const std::string& prefix, std::int64_t value)
{
    Engine::Prefs::Default().SetString(prefix + PrefId(), std::to_string(value));
}

} // namespace kestro::CrossPromo
