/*
 * Checks, row by row, that a host setting appears unchanged in the configuration URL and in the
 * content URL. Each row holds a host and the two addresses expected from it.
 */
#include "engine/core/Format.h"
#include "services/kestro/Kestro.h"
#include "services/kestro/KestroSettings.h"

#include <gtest/gtest.h>

using namespace kestro;

namespace {

struct HostCase {
    std::string host;
    std::string configUrl;
    std::string contentUrl;
};

class KestroSettingsHosts : public ::testing::TestWithParam<HostCase> {
protected:
    // The hosts are static settings that outlive the test object, so each row has to clear them
    // for the next.
    ~KestroSettingsHosts() override { Kestro::Reset(); }
};

} // namespace

// A host setting is taken as it is written: braces in it must neither throw nor act as placeholders.
TEST_P(KestroSettingsHosts, TemplatesKeepTheHostAsWritten)
{
    const auto& param = GetParam();
    KestroHosts hosts;
    hosts.ConfigHost = param.host;
    hosts.ProductionContentHost = param.host;
    KestroSettings::SetHosts(hosts);
    EXPECT_EQ(Engine::Format(KestroSettings::ConfigUrlTemplate(), "key"), param.configUrl);
    EXPECT_EQ(Kestro::GetUrlFromFilePath("promo/a.png"), param.contentUrl);
}

// The rows cover a plain host, a well-formed placeholder, unbalanced braces, and doubled braces,
// which formatting could collapse into single ones.
INSTANTIATE_TEST_SUITE_P(Table, KestroSettingsHosts,
                         ::testing::Values(HostCase{"https://cdn.example", "https://cdn.example/key/config.json", "https://cdn.example/promo/a.png"},
                                           HostCase{"https://h/{0}", "https://h/{0}/key/config.json", "https://h/{0}/promo/a.png"},
                                           HostCase{"https://h/}{", "https://h/}{/key/config.json", "https://h/}{/promo/a.png"},
                                           HostCase{"https://h/{{x}}", "https://h/{{x}}/key/config.json", "https://h/{{x}}/promo/a.png"}));
