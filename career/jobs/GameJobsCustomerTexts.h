#pragma once
// The customer messages a job shows, by index (GameJob.CustomerMessageId).
#include "engine/serialize/JsonFields.h"

#include <string>
#include <vector>

namespace Career {

struct CustomerText {
    std::string MessageLocalizationKey;
};
DETAILER_SERIALIZE(CustomerText, MessageLocalizationKey)

struct GameJobsCustomerTexts {
    static constexpr const char* ResourceName = "GameJobsCustomerTexts";

    std::vector<CustomerText> Texts;

    static GameJobsCustomerTexts Load();

    // Texts[index mod count], never negative; an empty text (logged) when there are none.
    CustomerText Get(int index) const;
    // Uniform in 1..count-1: entry 0 is never drawn; with one text the draw gives 1 (entry 0).
    int RandomIndex() const;
};
DETAILER_SERIALIZE(GameJobsCustomerTexts, Texts)

} // namespace Career
