#pragma once
// One named consent the wrapper keeps, filled from the consent platform by template id.
#include <string>
#include <utility>

namespace Services::Consent {

struct ConsentApi {
    std::string Name;
    std::string TemplateId;
    bool IsConsent = false;

    ConsentApi() = default;
    ConsentApi(std::string name, std::string templateId) : Name(std::move(name)), TemplateId(std::move(templateId)) {}
    void SetConsent(bool value) { IsConsent = value; }
};

} // namespace Services::Consent
