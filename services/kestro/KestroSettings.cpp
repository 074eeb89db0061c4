#include "services/kestro/KestroSettings.h"

#include "services/kestro/KestroRuntime.h"

#include <utility>

namespace kestro {
namespace {

KestroHosts& CurrentHosts() { return KestroRuntime::Current().Hosts; }

// The templates are format patterns: a brace in a host setting is a literal character, not a
// placeholder that would make formatting throw.
std::string Literal(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        escaped += c;
        if (c == '{' || c == '}')
            escaped += c;
    }
    return escaped;
}

} // namespace

void KestroSettings::SetHosts(KestroHosts hosts) { CurrentHosts() = std::move(hosts); }
const KestroHosts& KestroSettings::Hosts() { return CurrentHosts(); }

std::string KestroSettings::ConfigUrlTemplate() { return Literal(CurrentHosts().ConfigHost) + "/{0}/config.json"; }
std::string KestroSettings::ProductionServerPathTemplate() { return Literal(CurrentHosts().ProductionContentHost) + "/{0}"; }
std::string KestroSettings::TestServerPathTemplate() { return Literal(CurrentHosts().TestContentHost) + "/{0}"; }
const std::string& KestroSettings::PrivacyPolicyURL() { return CurrentHosts().PrivacyPolicyURL; }

} // namespace kestro
