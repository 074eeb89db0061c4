/*
 * Feeds content assets to CrossPromoManager and checks which promos it offers, how often and with
 * what still picture. FeedWithAssets keeps the videos with the promo prefix, leaves out expired or
 * used-up ones and raises the initialized event even if none remains; GetPromoData then takes one
 * show from the counter. The counters outlive the manager, so a test plays several runs of the
 * application by making a new manager each time. The last two tests use the parser and the picture
 * decoder directly.
 */
#include "engine/core/FixedClock.h"
#include "engine/core/Random.h"
#include "engine/render/ImageCodec.h"
#include "services/kestro/CrossPromo/CrossPromoDataParser.h"
#include "services/kestro/CrossPromo/CrossPromoManager.h"
#include "services/kestro/CrossPromo/StillPicture.h"
#include "tests/services/kestro/KestroFixture.h"

#include <gtest/gtest.h>

#include <set>

using namespace kestro;
using namespace kestro::CrossPromo;
using Config::ContentType;
using Content::ContentAsset;
using KestroTesting::KestroFixture;

namespace {

// The asset has no bytes, as videos are cached without them. Each name gets its own target, so a
// click on one promo does not touch another unless a test sets equal targets.
ContentAsset Promo(const std::string& name, int limit, std::int64_t fileTs = 5, std::int64_t metaTs = 5, std::int64_t validTo = 0)
{
    return {"crosspromo_" + name, ContentType::Video, name + ".mp4", std::nullopt, fileTs, metaTs, "https://store/" + name, limit, validTo};
}

Engine::Image Plain(int width, int height)
{
    // Four bytes per pixel, all of them 200.
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 200)};
}

std::vector<std::uint8_t> Png(int width, int height)
{
    return Engine::ImageCodec::EncodePng(Plain(width, height));
}

class CrossPromoTest : public KestroFixture {
protected:
    // One run: a fresh manager fed with the assets.
    std::unique_ptr<CrossPromoManager> Run(const std::vector<ContentAsset>& assets)
    {
        auto manager = std::make_unique<CrossPromoManager>();
        // Added before the assets are fed, since the event is raised within FeedWithAssets.
        manager->OnInitialized().Add([this] { ++initialized; });
        manager->FeedWithAssets(assets);
        return manager;
    }

    // The time is fixed so that expiry can be tested to the second.
    Engine::FixedClock clock{Engine::DateTime::FromUnixTimeSeconds(1'700'000'000)};
    int initialized = 0;
};

} // namespace

TEST_F(CrossPromoTest, LimitCountsDownPerRequestAndCarriesOverToTheNextRun)
{
    const std::vector<ContentAsset> assets = {Promo("a", 3)};
    auto first = Run(assets);
    ASSERT_TRUE(first->Ready());
    EXPECT_EQ(initialized, 1);
    // The counter in the returned data is what remains after this request: a limit of 3 gives 2,
    // 1, 0.
    for (int expected : {2, 1, 0})
        EXPECT_EQ(first->GetPromoData()->ShowCounter(), expected);
    auto second = Run(assets);
    EXPECT_FALSE(second->Ready());
    // Asking a manager that is not ready is allowed and gives null.
    EXPECT_EQ(second->GetPromoData(), nullptr);
    EXPECT_EQ(initialized, 2);
}

TEST_F(CrossPromoTest, NewerFileTimestampResetsTheCounter)
{
    auto first = Run({Promo("a", 1, 5, 5)});
    // Uses up the single show. The same timestamps then find it spent, while file timestamp 6
    // instead of 5 starts the count again at 1, which the next request takes to 0.
    first->GetPromoData();
    EXPECT_FALSE(Run({Promo("a", 1, 5, 5)})->Ready());
    auto newer = Run({Promo("a", 1, 6, 5)});
    ASSERT_TRUE(newer->Ready());
    EXPECT_EQ(newer->GetPromoData()->ShowCounter(), 0);
}

TEST_F(CrossPromoTest, AbsentTimestampsMakeTheLimitApplyPerRun)
{
    // With both timestamps at 0 the counter starts afresh in each run, so the show spent in the
    // first does not block the second.
    const std::vector<ContentAsset> assets = {Promo("a", 1, 0, 0)};
    Run(assets)->GetPromoData();
    EXPECT_TRUE(Run(assets)->Ready());
}

TEST_F(CrossPromoTest, ExpiredPromosAreNeverPickedAndZeroNeverExpires)
{
    // One second before the fixed time is expired and one second after is not. The limit of 5
    // leaves expiry as the only reason for a refusal.
    EXPECT_FALSE(Run({Promo("old", 5, 5, 5, 1'699'999'999)})->Ready());
    EXPECT_TRUE(Run({Promo("late", 5, 5, 5, 1'700'000'001)})->Ready());
    EXPECT_TRUE(Run({Promo("forever", 5, 5, 5, 0)})->Ready());
}

TEST_F(CrossPromoTest, OnlyVideosWithThePrefixArePromos)
{
    auto image = Promo("a", 3);
    image.Type = ContentType::Image;
    auto other = Promo("b", 3);
    other.Id = "promo_b";
    EXPECT_FALSE(Run({image, other})->Ready());
    EXPECT_EQ(initialized, 1);
}

TEST_F(CrossPromoTest, StillPictureOfTheSameNameIsDecoded)
{
    // The two assets are tied by the end of their ids: crosspromostatic_a is the still picture of
    // crosspromo_a.
    const ContentAsset still = {"crosspromostatic_a", ContentType::Image, "a.png", Png(4, 2), 1, 1, "", 0, 0};
    auto manager = Run({Promo("a", 3), still});
    ASSERT_TRUE(manager->Ready());
    const auto data = manager->GetPromoData();
    ASSERT_NE(data->StaticFrame, nullptr);
    EXPECT_EQ(data->StaticFrame->width(), 4);
    EXPECT_EQ(data->StaticFrame->height(), 2);
}

TEST_F(CrossPromoTest, StillPictureOfAnotherTypeOrThatDoesNotDecodeIsLeftOut)
{
    // The bytes are a valid picture, so it is the type alone that rules it out.
    const ContentAsset video = {"crosspromostatic_a", ContentType::Video, "a.mp4", Png(4, 2), 1, 1, "", 0, 0};
    EXPECT_EQ(Run({Promo("a", 3), video})->GetPromoData()->StaticFrame, nullptr);
    const ContentAsset broken = {"crosspromostatic_a", ContentType::Image, "a.png", std::vector<std::uint8_t>{1, 2, 3}, 1, 1, "", 0, 0};
    auto manager = Run({Promo("a", 3), broken});
    // A picture that cannot be decoded does not cost the promo. This is the second run for the
    // same promo, which has used one of its three shows.
    ASSERT_TRUE(manager->Ready());
    EXPECT_EQ(manager->GetPromoData()->StaticFrame, nullptr);
}

TEST_F(CrossPromoTest, TwoEligiblePromosAreBothPickedAcrossRuns)
{
    std::set<std::string> picked;
    for (int seed = 0; seed < 20; ++seed) {
        // A fixed seed per round makes the picks repeatable.
        Engine::Random::ScopedState seeded(seed);
        // Zero timestamps matter here: b has a limit of 1 and would otherwise be spent after its
        // first pick. The set then holds both names only if each was picked at least once.
        picked.insert(Run({Promo("a", 100, 0, 0), Promo("b", 1, 0, 0)})->GetPromoData()->PrefId());
    }
    EXPECT_EQ(picked, (std::set<std::string>{"crosspromo_a", "crosspromo_b"}));
}

TEST_F(CrossPromoTest, ClickSilencesEveryPromoOfTheSameTarget)
{
    auto a = Promo("a", 3);
    auto b = Promo("b", 3);
    // The shared target is what ties b to the click on a.
    b.TargetUrl = a.TargetUrl;
    auto manager = Run({a, b});
    manager->CrossPromoAdClicked(manager->GetPromoData());
    // At most one of the three shows was used, so it is the click that silences both promos, and
    // this carries over to the new manager.
    EXPECT_FALSE(Run({a, b})->Ready());
    manager->CrossPromoAdClicked(nullptr);
    EXPECT_TRUE(HasSdkLine(Engine::LogLevel::Error, "Cross Promo Data in CrossPromoAdClicked function is null"));
}

TEST_F(CrossPromoTest, ParserDecodesPicturesAndSkipsOtherTypes)
{
    CrossPromoDataParser parser;
    std::vector<std::shared_ptr<CrossPromoData>> parsed;
    parser.OnFinishedParsing().Add([&](std::shared_ptr<CrossPromoData> data) { parsed.push_back(data); });
    parser.Parse({"pic", ContentType::Image, "p.png", Png(1, 1), 1, 1, "", 0, 0});
    parser.Parse({"bad", ContentType::Image, "b.png", std::vector<std::uint8_t>{0}, 1, 1, "", 0, 0});
    parser.Parse({"gif", ContentType::Gif, "g.gif", std::nullopt, 1, 1, "", 0, 0});
    parser.Parse(Promo("v", 1));
    // Four assets give three events: a picture that fails to decode is reported as null, while the
    // gif raises nothing.
    ASSERT_EQ(parsed.size(), 3u);
    EXPECT_NE(parsed[0]->StaticFrame, nullptr);
    EXPECT_EQ(parsed[1], nullptr);
    EXPECT_EQ(parsed[2]->PrefId(), "crosspromo_v");
    EXPECT_TRUE(HasSdkLine(Engine::LogLevel::Error, "Couldn't extract a texture from asset"));
}

TEST(StillPicture, PicturesLargerThanAScreenAreRefusedBeforeDecoding)
{
    struct Case {
        int width;
        int height;
        bool decodes;
    };
    // Each side is tested at the limit and one pixel above it. The other side stays 1, which keeps
    // the images small: 4096 x 1 is 16384 bytes of pixels.
    const Case cases[] = {{MaxStillPictureSide, 1, true}, {1, MaxStillPictureSide, true}, {MaxStillPictureSide + 1, 1, false},
                          {1, MaxStillPictureSide + 1, false}};
    for (const bool jpeg : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (jpeg ? "JPEG " : "PNG ") << c.width << " x " << c.height);
            // A new capture for each case, so a message from an earlier one cannot satisfy the
            // check.
            Engine::LogCapture capture;
            const Engine::Image image = Plain(c.width, c.height);
            const auto texture = DecodeStillPicture(jpeg ? Engine::ImageCodec::EncodeJpg(image) : Engine::ImageCodec::EncodePng(image));
            EXPECT_EQ(texture != nullptr, c.decodes);
            // The message must appear exactly when the picture is refused, which ties the refusal
            // to the size and not to some other decoding error.
            EXPECT_EQ(capture.Contains(Engine::LogLevel::Error, "<color=white>kestro</color>: still picture of " + std::to_string(c.width) +
                                                                     " x " + std::to_string(c.height) + " is larger than 4096 on a side"),
                      !c.decodes);
        }
    }
    // Absent and empty bytes both give null.
    EXPECT_EQ(DecodeStillPicture(std::nullopt), nullptr);
    EXPECT_EQ(DecodeStillPicture(std::vector<std::uint8_t>{}), nullptr);
}
