#include "services/kestro/KestroSettings.h"

#include <utility>

namespace kestro {
namespace {

KestroHosts& CurrentHosts()
{
    static KestroHosts hosts;
    return hosts;
}

} // namespace

void KestroSettings::SetHosts(KestroHosts hosts) { CurrentHosts() = std::move(hosts); }
const KestroHosts& KestroSettings::Hosts() { return CurrentHosts(); }

std::string KestroSettings::ConfigUrlTemplate() { return CurrentHosts().ConfigHost + "/{0}/config.json"; }
std::string KestroSettings::ProductionServerPathTemplate() { return CurrentHosts().ProductionContentHost + "/{0}"; }
std::string KestroSettings::TestServerPathTemplate() { return CurrentHosts().TestContentHost + "/{0}"; }
const std::string& KestroSettings::PrivacyPolicyURL() { return CurrentHosts().PrivacyPolicyURL; }

} // namespace kestro
