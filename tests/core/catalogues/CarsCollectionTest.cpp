/*
 * Tests two random sources: a car catalogue whose draws are limited by the job's price type, and a
 * bag of paint colours that deals each one once before refilling. The catalogue holds one car per
 * rarity, so a drawn id tells which rarity was picked.
 */
#include "core/catalogues/CarsCollection.h"
#include "core/catalogues/PredefinedCarPaintColors.h"

#include "engine/core/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// A catalogue car with the fields the draws read.
Cars::CarInfo Car(std::string id, int tier, int stars, Cars::ERarity rarity)
{
    Cars::CarInfo car;
    car.Id = std::move(id);
    car.Tier = tier;
    car.Stars = stars;
    car.Rarity = rarity;
    return car;
}

using Cars::ERarity;
using Core::Catalogues::CarsCollection;

CarsCollection Catalogue()
{
    return CarsCollection({{Car("c", 1, 0, ERarity::Common), Car("r", 2, 0, ERarity::Rare), Car("l", 3, 0, ERarity::Legendary)}});
}

TEST(CarsCollection, RaritiesByPriceType)
{
    const CarsCollection cars = Catalogue();
    std::set<std::string> gold, premium;
    // Many draws make it near certain that an allowed rarity turns up and a forbidden one would be
    // caught.
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(cars.GetRandom(Career::EJobPriceType::Video)->Id, "r");
        premium.insert(cars.GetRandom(Career::EJobPriceType::Premium)->Id);
        gold.insert(cars.GetRandom(Career::EJobPriceType::Gold)->Id);
    }
    EXPECT_EQ(premium.count("c"), 0u);
    EXPECT_EQ(gold.count("c"), 1u);
    // An unknown price type throws, whereas an unknown id or an empty catalogue gives null.
    EXPECT_THROW(cars.GetRandom(static_cast<Career::EJobPriceType>(3)), Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(cars.Get("l")->Tier, 3);
    EXPECT_EQ(cars.Get("x"), nullptr);
    EXPECT_EQ(CarsCollection().GetRandom(Career::EJobPriceType::Gold), nullptr);
}

TEST(PredefinedCarPaintColors, BagHandsOutEveryColourOnceThenRefills)
{
    Core::Catalogues::PredefinedCarPaintColors colors({{Engine::Color::red(), Engine::Color::green(), Engine::Color::blue()}});
    std::vector<Engine::Color> drawn;
    for (int i = 0; i < 3; ++i)
        drawn.push_back(colors.RandomFromQueue());
    for (const Engine::Color& color : colors.Colors())
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), color), 1);
    // Three draws emptied the bag, so this one forces a refill. Any colour may come first, so only
    // membership is checked.
    const Engine::Color fourth = colors.RandomFromQueue();
    EXPECT_NE(std::find(colors.Colors().begin(), colors.Colors().end(), fourth), colors.Colors().end());
}

} // namespace
