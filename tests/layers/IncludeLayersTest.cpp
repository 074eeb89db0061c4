// The strict layers hold in the source tree, and the rules that check them catch what they
// should: a layer reaching up, and game code reaching a backend library past the engine.
#include "tests/layers/IncludeLayers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Testing::Layers {
namespace {

TEST(IncludeLayers, SourceTreeKeepsTheStrictLayers)
{
    const std::vector<std::string> breaches = FindBreaches(DETAILER_SOURCE_DIR);
    std::string listing;
    for (const std::string& breach : breaches)
        listing += "\n  " + breach;
    EXPECT_TRUE(breaches.empty()) << breaches.size() << " include(s) break a layer:" << listing;
}

struct RuleCase {
    const char* File;
    const char* Header;
    bool Allowed;
};

class IncludeRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(IncludeRules, AllowOnlyDownwardIncludes)
{
    const RuleCase& c = GetParam();
    const std::optional<ELayer> layer = LayerOf(c.File);
    ASSERT_TRUE(layer.has_value()) << c.File;
    EXPECT_EQ(!Breach(*layer, c.Header).has_value(), c.Allowed) << c.File << " including " << c.Header;
}

INSTANTIATE_TEST_SUITE_P(Layers, IncludeRules,
                         ::testing::Values(RuleCase{"engine/render/GlesRenderer.cpp", "engine/core/Log.h", true},
                                           RuleCase{"engine/render/GlesRenderer.cpp", "GLES3/gl3.h", true},
                                           RuleCase{"engine/input/SdlInputSource.cpp", "SDL.h", true},
                                           RuleCase{"engine/assets/Scene.cpp", "core/AppConstants.h", false},
                                           RuleCase{"engine/assets/Scene.cpp", "content/ContentCatalogue.h", false},
                                           RuleCase{"engine/assets/Scene.cpp", "app/GameHost.h", false},
                                           RuleCase{"engine/assets/Scene.cpp", "platform/ads/IAdsSdk.h", false},
                                           RuleCase{"engine/assets/Scene.cpp", "services/kestro/Kestro.h", false},
                                           RuleCase{"platform/ads/Ads.cpp", "engine/core/Log.h", true},
                                           RuleCase{"platform/audio/Device.cpp", "SDL.h", true},
                                           RuleCase{"platform/ads/Ads.cpp", "services/kestro/Kestro.h", false},
                                           RuleCase{"platform/ads/Ads.cpp", "services/ads/IAdsManager.h", false},
                                           RuleCase{"services/kestro/Kestro.cpp", "platform/ads/IAdsSdk.h", true},
                                           RuleCase{"services/kestro/Kestro.cpp", "engine/render/ImageCodec.h", true},
                                           RuleCase{"services/kestro/Kestro.cpp", "services/ads/IAdsManager.h", false},
                                           RuleCase{"services/kestro/Kestro.cpp", "core/AppConstants.h", false},
                                           RuleCase{"services/kestro/CrossPromo/StillPicture.cpp", "stb_image.h", false},
                                           RuleCase{"services/kestro/Kestro.cpp", "curl/curl.h", false},
                                           RuleCase{"services/ads/AdsManager.cpp", "services/kestro/Kestro.h", true},
                                           RuleCase{"career/levels/LevelSystem.cpp", "services/analytics/AnalyticsManager.h", true},
                                           RuleCase{"core/save/GameState.cpp", "car/CarInfo.h", true},
                                           RuleCase{"core/save/GameState.cpp", "nlohmann/json.hpp", true},
                                           RuleCase{"core/save/GameState.cpp", "vector", true},
                                           RuleCase{"ui/hub/Panel.cpp", "SDL.h", false},
                                           RuleCase{"ui/hub/Panel.cpp", "SDL2/SDL_events.h", false},
                                           RuleCase{"app/main.cpp", "EGL/egl.h", false},
                                           RuleCase{"content/Meshes.cpp", "GLES3/gl3.h", false},
                                           RuleCase{"detailing/tools/Foam.cpp", "stb_image_write.h", false},
                                           RuleCase{"core/boot/Boot.cpp", "jpeglib.h", false},
                                           RuleCase{"tutorial/Steps.cpp", "fribidi.h", false}));

TEST(IncludeLayers, FilesOutsideTheLayersAreNotChecked)
{
    for (const char* path : {"tests/support/FrameDriver.h", "bench/paint.cpp", "fuzz/save.cpp", "servicesx/A.h"})
        EXPECT_FALSE(LayerOf(path).has_value()) << path;
}

TEST(IncludeLayers, ReadsEveryIncludeLineWithItsNumber)
{
    const std::vector<Include> includes = ReadIncludes("#pragma once\n"
                                                       "#include \"engine/core/Log.h\"\n"
                                                       "  #  include <SDL.h>\n"
                                                       "// not an include: #include \"core/x.h\"\n"
                                                       "#include<vector>");
    ASSERT_EQ(includes.size(), 3u);
    EXPECT_EQ(includes[0].Line, 2);
    EXPECT_EQ(includes[0].Header, "engine/core/Log.h");
    EXPECT_FALSE(includes[0].Angled);
    EXPECT_EQ(includes[1].Line, 3);
    EXPECT_EQ(includes[1].Header, "SDL.h");
    EXPECT_TRUE(includes[1].Angled);
    EXPECT_EQ(includes[2].Line, 5);
    EXPECT_EQ(includes[2].Header, "vector");
}

} // namespace
} // namespace Testing::Layers
