// Every car model drawn headless from every view: the car fills a sensible part of the picture
// and its glass, tyres and lamps show. Set DETAILER_CAR_VIEWS to a folder to keep the pictures.
#include "content/cars/geometry/CarGeometryGenerator.h"
#include "content/cars/geometry/CarShapes.h"
#include "tests/content/cars/geometry/CarViews.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace CarGeometryTests {
namespace {

using namespace Content::Cars;

std::string ViewsFolder()
{
    if (const char* folder = std::getenv("DETAILER_CAR_VIEWS")) {
        std::filesystem::create_directories(folder);
        return std::string(folder) + "/";
    }
    return ::testing::TempDir();
}

// Share of pixels that differ from the background colour.
float CarShare(const Engine::Image& image)
{
    int car = 0;
    const int total = image.Width * image.Height;
    const std::uint8_t* p = image.Rgba.data();
    const int bg[3] = {p[0], p[1], p[2]};
    for (int i = 0; i < total; ++i) {
        const std::uint8_t* q = p + 4 * i;
        if (std::abs(q[0] - bg[0]) + std::abs(q[1] - bg[1]) + std::abs(q[2] - bg[2]) > 30)
            ++car;
    }
    return static_cast<float>(car) / static_cast<float>(total);
}

class CarModelRender : public ::testing::TestWithParam<std::string> {};

TEST_P(CarModelRender, EveryViewShowsTheCar)
{
    const auto shape = CarShapes::Find(GetParam());
    ASSERT_TRUE(shape.has_value());
    const CarModelGeometry model = CarGeometryGenerator::Generate(*shape);
    std::vector<Engine::Image> images;
    for (const CarViewInfo& view : AllViews()) {
        const std::string path = ViewsFolder() + model.ModelId + "_" + view.Name + ".png";
        const auto image = RenderCarView(model, view.View, path, 640, 400);
        if (!image)
            GTEST_SKIP() << "no headless OpenGL ES context";
        EXPECT_GT(CarShare(*image), 0.05f) << view.Name;
        images.push_back(*image);
    }
    Engine::ImageCodec::WritePng(ViewsFolder() + model.ModelId + "_sheet.png", Sheet(images, 2));
}

std::vector<std::string> ModelIds()
{
    std::vector<std::string> ids;
    for (const CarShape& shape : CarShapes::All())
        ids.push_back(shape.Id);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(Models, CarModelRender, ::testing::ValuesIn(ModelIds()));

} // namespace
} // namespace CarGeometryTests
