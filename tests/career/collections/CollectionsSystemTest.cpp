/*
 * Tests the album of cars the player has detailed or tuned, and the photo files attached to its
 * entries. Signals on the bus create or renew entries in the saved state; submitting a photo
 * writes a file named after a GUID and stores that GUID in the entry. The save and the photo
 * folder can drift apart, so start-up clears GUIDs that have no usable file. The storage component
 * exists from construction, while the system is created by Start, which lets a test fill the state
 * and the folder first.
 */
#include "career/collections/CollectionsPhotosStorage.h"
#include "career/collections/CollectionsState.h"
#include "career/collections/CollectionsSystem.h"
#include "career/jobs/GameJob.h"
#include "core/save/GameState.h"
#include "core/signals/GameSignals.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Guid.h"
#include "engine/io/File.h"
#include "engine/render/Texture2D.h"
#include "tests/career/CareerTestWorld.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Career::CollectionsCar;
using Career::CollectionsPhotosStorage;

// The red channel serves as a marker, so a test can tell which copy of a car the album kept.
std::shared_ptr<Career::GameJob> JobWithCar(const std::string& carId, float red = 0.5f)
{
    auto job = std::make_shared<Career::GameJob>();
    job->Car.Id = carId;
    job->Car.PaintColor = Engine::Color(red, 0.2f, 0.2f, 1.0f);
    return job;
}

std::unique_ptr<Engine::Texture2D> Photo(int width, int height, Engine::Color32 color)
{
    auto texture = std::make_unique<Engine::Texture2D>(width, height);
    texture->Fill(color);
    texture->Apply();
    return texture;
}

class CollectionsSystemTest : public Engine::Testing::FrameDriver {
protected:
    CollectionsSystemTest()
    {
        world.Persistent.State->Collections = std::make_shared<Career::CollectionsState>();
        // Validate runs before the tests reach into the car lists.
        world.Persistent.State->Collections->Validate();
        photos = Create("Photos")->AddComponent<CollectionsPhotosStorage>();
    }

    // Enabled (and started) as the scene does, after it was given its collaborators.
    Career::CollectionsSystem& Start()
    {
        // Created inactive, because enabling it before Construct would run its start-up without
        // the save, the bus or the photo storage. The step after activation lets that start-up
        // run.
        Engine::GameObject* go = Create("Collections", nullptr, false);
        system = go->AddComponent<Career::CollectionsSystem>();
        system->Construct(world.Persistent, world.Bus, *photos);
        go->SetActive(true);
        Step();
        return *system;
    }
    Career::CollectionsState& State() { return *world.Persistent.State->Collections; }
    CollectionsCar& Tuned(const std::string& photo, const std::string& carId = "city_sedan")
    {
        // A new car for each call has its own GUID, so two calls with the same model give two
        // entries.
        Persistent::SavedCarInfo car;
        car.Id = carId;
        State().ReportTunedCar(car, photo);
        return State().TunedCars->back();
    }
    CollectionsCar& Detailed(const std::string& photo, const std::string& carId)
    {
        Persistent::SavedCarInfo car;
        car.Id = carId;
        State().ReportDetailedCar(car);
        // The new entry is taken to be the last one. This holds while carId is not in the album
        // yet, since a repeated id adds nothing and back() would be another car's entry.
        State().DetailedCars->back().PhotoGUID = photo;
        return State().DetailedCars->back();
    }
    std::shared_ptr<Engine::Texture2D> Load(const std::string& guid)
    {
        std::shared_ptr<Engine::Texture2D> loaded;
        // Tells a callback that delivered null from one that never came. The lambda captures
        // locals by reference, which works because it runs before LoadPhoto returns.
        bool called = false;
        system->LoadPhoto(guid, [&](std::shared_ptr<Engine::Texture2D> t) {
            called = true;
            loaded = std::move(t);
        });
        EXPECT_TRUE(called) << "the callback runs before LoadPhoto returns";
        return loaded;
    }

    CareerTesting::CareerTestWorld world;
    CollectionsPhotosStorage* photos = nullptr;
    Career::CollectionsSystem* system = nullptr;
};

TEST_F(CollectionsSystemTest, DetailedCarsAreOnePerCatalogueIdAndKeepTheFirstCopy)
{
    Start();
    auto first = JobWithCar("city_sedan", 0.9f);
    world.Bus.Fire(Core::Signals::GameJobCompletedSignal(first));
    first->Car.PaintColor.r = 0.1f; // the album holds a copy, not the job's car
    world.Bus.Fire(Core::Signals::GameJobCompletedSignal(JobWithCar("city_sedan", 0.3f)));
    world.Bus.Fire(Core::Signals::GameJobCompletedSignal(JobWithCar("hatch_mini")));

    ASSERT_EQ(State().DetailedCars->size(), 2u);
    // Three red values are in play: 0.9 from the first job, 0.1 written to that job later and 0.3
    // from the second. Finding 0.9 rules out both sharing and overwriting.
    EXPECT_EQ(system->GetDetailedCar("city_sedan")->Car->PaintColor.r, 0.9f);
    EXPECT_EQ(system->GetDetailedCar("city_sedan")->Type, CollectionsCar::CarType::Detailing);
    EXPECT_FALSE(system->GetDetailedCar("city_sedan")->WasPhotoSubmitted());
    EXPECT_TRUE(system->WasCarDetailed("hatch_mini"));
    EXPECT_FALSE(system->WasCarDetailed("sport_coupe"));
    EXPECT_EQ(system->GetDetailedCar("sport_coupe"), nullptr);
    // All three signals mark the save, including the repeated sedan that added no entry.
    EXPECT_EQ(world.Persistent.DirtyCount, 3);
}

TEST_F(CollectionsSystemTest, ATunedCarTunedAgainGetsAFreshEntryWithoutItsPhoto)
{
    Start();
    auto job = JobWithCar("sport_coupe", 0.4f);
    world.Bus.Fire(Core::Signals::CarTunedSignal(job));
    auto photo = Photo(8, 4, Engine::Color32(200, 30, 30, 255));
    // Tuned cars are addressed by the GUID of the car, detailed cars by catalogue id. That is why
    // two sport coupes can both be in the tuned album.
    system->SubmitTunedCarPhoto(job->Car.Guid, photo.get());
    ASSERT_TRUE(system->GetTunedCars().front().WasPhotoSubmitted());

    job->Car.AppliedParts = {"spoiler_3"};
    // The same car with a new part. Its entry is replaced, and the old photo is detached because
    // it no longer shows how the car looks.
    world.Bus.Fire(Core::Signals::CarTunedSignal(job));
    world.Bus.Fire(Core::Signals::CarTunedSignal(JobWithCar("sport_coupe"))); // another car of the same model

    ASSERT_EQ(system->GetTunedCars().size(), 2u);
    const CollectionsCar& entry = system->GetTunedCars().front();
    EXPECT_EQ(entry.Type, CollectionsCar::CarType::Tuning);
    EXPECT_EQ(entry.Car->Guid, job->Car.Guid);
    EXPECT_EQ(entry.Car->AppliedParts, std::vector<std::string>{"spoiler_3"}) << "the later copy";
    EXPECT_FALSE(entry.WasPhotoSubmitted());
}

TEST_F(CollectionsSystemTest, PhotosAreSavedReadAndOverwrittenUnderTheSameGuid)
{
    Start();
    world.Bus.Fire(Core::Signals::GameJobCompletedSignal(JobWithCar("city_sedan")));
    const int marks = world.Persistent.DirtyCount;
    auto red = Photo(16, 8, Engine::Color32(220, 20, 20, 255));
    system->SubmitDetailingPhoto("city_sedan", red.get());
    const std::string guid = system->GetDetailedCar("city_sedan")->PhotoGUID;
    EXPECT_TRUE(CollectionsPhotosStorage::IsPhotoGuid(guid));
    // Submitting also names the texture after the GUID, and a loaded texture gets the same name.
    EXPECT_EQ(red->name(), guid);
    EXPECT_EQ(world.Persistent.DirtyCount, marks + 1);
    ASSERT_TRUE(photos->PhotoExists(guid));
    EXPECT_EQ(*CollectionsPhotosStorage::GetFilename(guid), CollectionsPhotosStorage::PHOTOS_PATH() + guid + ".jpg");

    std::shared_ptr<Engine::Texture2D> loaded = Load(guid);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width(), 16);
    EXPECT_EQ(loaded->height(), 8);
    EXPECT_EQ(loaded->name(), guid);
    // JPEG is lossy, so the colour is checked against a limit below the 220 that was drawn, at a
    // pixel in the middle of the image.
    EXPECT_GT(loaded->GetPixel32(8, 4).r, 180);

    auto blue = Photo(16, 8, Engine::Color32(20, 20, 220, 255));
    system->SubmitDetailingPhoto("city_sedan", blue.get());
    EXPECT_EQ(system->GetDetailedCar("city_sedan")->PhotoGUID, guid) << "a second photo keeps the entry's file";
    // Loaded again to prove that the new picture is read and not an earlier copy: the blue channel
    // was only 20 in the first photo.
    loaded = Load(guid);
    ASSERT_NE(loaded, nullptr);
    EXPECT_GT(loaded->GetPixel32(8, 4).b, 180);

    EXPECT_EQ(Load(Engine::Guid::NewGuid().ToString()), nullptr) << "no file: null";
}

TEST_F(CollectionsSystemTest, AFailedWriteKeepsTheOldPhotoWhole)
{
    Start();
    world.Bus.Fire(Core::Signals::GameJobCompletedSignal(JobWithCar("city_sedan")));
    auto red = Photo(16, 8, Engine::Color32(220, 20, 20, 255));
    system->SubmitDetailingPhoto("city_sedan", red.get());
    const std::string guid = system->GetDetailedCar("city_sedan")->PhotoGUID;
    const auto before = Engine::File::ReadAllBytes(*CollectionsPhotosStorage::GetFilename(guid));
    ASSERT_TRUE(before);
    {
        // Makes a write fail after its data is written but before the rename that puts it in
        // place. The scope ends before the file is read back, so the failure applies to this one
        // submission.
        Engine::ScopedFailBeforeRename crash;
        auto blue = Photo(16, 8, Engine::Color32(20, 20, 220, 255));
        log().Clear();
        system->SubmitDetailingPhoto("city_sedan", blue.get());
        EXPECT_TRUE(CareerTesting::LoggedError(log(), "Cannot write photo"));
    }
    const auto after = Engine::File::ReadAllBytes(*CollectionsPhotosStorage::GetFilename(guid));
    ASSERT_TRUE(after);
    // Compared byte by byte: the photo is replaced as a whole or not at all, and the entry goes on
    // pointing at the old file.
    EXPECT_EQ(*after, *before);
    EXPECT_EQ(system->GetDetailedCar("city_sedan")->PhotoGUID, guid);
}

TEST_F(CollectionsSystemTest, SubmittingForACarOutsideTheAlbumThrowsBeforeLookingAtTheTexture)
{
    Start();
    // The null texture shows the order of the checks: the car is looked up first, so the exception
    // is about the album and not about the photo.
    EXPECT_THROW(system->SubmitDetailingPhoto("city_sedan", nullptr), Engine::InvalidOperationException);
    try {
        system->SubmitTunedCarPhoto("car-guid", nullptr);
        FAIL() << "no throw";
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()), "You are trying to submit tuned car photo for car that wasn't tuned before: car-guid");
    }
    world.Bus.Fire(Core::Signals::GameJobCompletedSignal(JobWithCar("city_sedan")));
    const int marks = world.Persistent.DirtyCount;
    log().Clear();
    // With the car in the album the null texture is reached. It is logged, not thrown, and neither
    // the entry nor the save mark changes.
    system->SubmitDetailingPhoto("city_sedan", nullptr);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Cannot submit null texture!"));
    EXPECT_FALSE(system->GetDetailedCar("city_sedan")->WasPhotoSubmitted());
    EXPECT_EQ(world.Persistent.DirtyCount, marks);
}

// Ids a save may hold: only GUID text becomes a file name.
struct PhotoIdCase {
    // Used as the test's name suffix, where GoogleTest accepts letters, digits and underscores;
    // the ids themselves contain dots and slashes.
    const char* name;
    std::string id;
    bool accepted;
};

// Adds the parameter to the album fixture, so the cases run with the same photo storage as the
// other tests.
class PhotoIds : public CollectionsSystemTest, public ::testing::WithParamInterface<PhotoIdCase> {};

TEST_P(PhotoIds, OnlyGuidTextNamesAFile)
{
    const PhotoIdCase& c = GetParam();
    log().Clear();
    const std::optional<std::string> file = CollectionsPhotosStorage::GetFilename(c.id);
    EXPECT_EQ(file.has_value(), c.accepted);
    // Counted before Save is called, so the one error for a refused id comes from GetFilename
    // itself.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), c.accepted ? 0 : 1);
    auto photo = Photo(4, 4, Engine::Color32(10, 200, 10, 255));
    EXPECT_EQ(photos->Save(c.id, *photo), c.accepted);
    if (!c.accepted) {
        EXPECT_FALSE(photos->PhotoExists(c.id));
        // This is the file that the parent folder case points at when its id is joined to the
        // photo folder.
        EXPECT_FALSE(Engine::File::Exists(dataPath() + "/clutch.vq.jpg")) << "nothing written outside the folder";
    }
}

// The whole text must be a bare GUID in either letter case. A GUID in braces is refused, and so is
// one followed by a path, which a check of the beginning alone would let through.
INSTANTIATE_TEST_SUITE_P(
    Collections, PhotoIds,
    ::testing::Values(PhotoIdCase{"LowerCaseGuid", "0f8fad5b-d9cb-469f-a165-70867728950e", true},
                      PhotoIdCase{"UpperCaseGuid", "0F8FAD5B-D9CB-469F-A165-70867728950E", true},
                      PhotoIdCase{"ParentFolder", "../clutch.vq", false}, PhotoIdCase{"DotDot", "..", false},
                      PhotoIdCase{"Separators", "a/b", false}, PhotoIdCase{"Backslashes", "..\\..\\x", false},
                      PhotoIdCase{"AbsolutePath", "/etc/passwd", false}, PhotoIdCase{"Braced", "{0f8fad5b-d9cb-469f-a165-70867728950e}", false},
                      PhotoIdCase{"GuidThenPath", "0f8fad5b-d9cb-469f-a165-70867728950e/../x", false},
                      PhotoIdCase{"PlainWord", "photo", false}),
    [](const ::testing::TestParamInfo<PhotoIdCase>& info) { return std::string(info.param.name); });

TEST_F(CollectionsSystemTest, TheStartUpClearsMissingAndRefusedPhotosAndKeepsTheEntries)
{
    // Three kinds of GUID are prepared before the system starts: one with a file, one without, and
    // text that is refused as a file name. Start-up must keep the first and empty the other two
    // without removing their entries.
    const std::string kept = Engine::Guid::NewGuid().ToString();
    auto photo = Photo(4, 4, Engine::Color32(10, 10, 200, 255));
    ASSERT_TRUE(photos->Save(kept, *photo));
    const std::string gone = Engine::Guid::NewGuid().ToString();
    Detailed(kept, "city_sedan");
    Detailed(gone, "hatch_mini");
    Detailed("../../clutch.vq", "sport_coupe");
    Tuned(gone);
    // An entry that never had a photo is normal, so it must not add a warning to the list checked
    // below.
    Tuned("");
    const int marks = world.Persistent.DirtyCount;
    log().Clear();
    Start();

    EXPECT_EQ(system->GetDetailedCar("city_sedan")->PhotoGUID, kept);
    EXPECT_EQ(system->GetDetailedCar("hatch_mini")->PhotoGUID, "");
    EXPECT_EQ(system->GetDetailedCar("sport_coupe")->PhotoGUID, "") << "refused, entry kept";
    EXPECT_EQ(State().DetailedCars->size(), 3u);
    EXPECT_EQ(State().TunedCars->size(), 2u);
    EXPECT_EQ(State().TunedCars->front().PhotoGUID, "");
    // The full list is compared, so tuned cars are checked before detailed ones, and the refused
    // id appears as an error instead of a third warning.
    EXPECT_EQ(log().Lines(Engine::LogLevel::Warning),
              (std::vector<std::string>{"Photo for tuned car doesn't exists. Resetting PhotoGUID. GUID not found: " + gone,
                                        "Photo for detailed car doesn't exists. Resetting PhotoGUID. GUID not found: " + gone}));
    EXPECT_TRUE(CareerTesting::LoggedError(log(), "../../clutch.vq"));
    EXPECT_EQ(world.Persistent.DirtyCount, marks) << "the check does not mark the save";
}

} // namespace
