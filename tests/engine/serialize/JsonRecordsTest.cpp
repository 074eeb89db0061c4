/*
 * Checks that records survive being written as JSON and read back, and fixes what the reader does
 * with input that is partial, old or wrong. The Fixture records have their fields listed in a
 * macro, which the writer, the reader and the field walk follow. Several defaults differ from zero
 * or empty, so a value that was kept can be told from one that was reset. Populated gives a filled
 * record for the round trips, and Parsed reads a text into a new object and reports a failure.
 */
#include "engine/serialize/Json.h"

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Fixture {

// Stored as these numbers, not by name, so renumbering a value changes what existing text means.
enum class ETier { Basic = 0, Pro = 1, Master = 2 };

// Colour == is approximate; saved colours must come back bit for bit.
inline bool SameBits(const Engine::Color& x, const Engine::Color& y)
{
    // Comparing bits also tells -0.0 from 0.0, which a plain float comparison treats as equal.
    return std::bit_cast<std::uint32_t>(x.r) == std::bit_cast<std::uint32_t>(y.r) &&
           std::bit_cast<std::uint32_t>(x.g) == std::bit_cast<std::uint32_t>(y.g) &&
           std::bit_cast<std::uint32_t>(x.b) == std::bit_cast<std::uint32_t>(y.b) &&
           std::bit_cast<std::uint32_t>(x.a) == std::bit_cast<std::uint32_t>(y.a);
}

struct CarRecord {
    // Not empty, so a Guid the reader left alone can be told from one read as an empty string.
    std::string Guid = "guid-from-constructor";
    std::string Id;
    bool RandomizePaintColor = false;
    Engine::Color PaintColor{0, 0, 0, 0};
    int PaintColorStarsBonus = 0;
    bool ShowLeafs = false;
    std::vector<std::string> AppliedParts;
};
// A new field must be added here as well as in the struct, and its place here is its place in the
// written text.
DETAILER_SERIALIZE(CarRecord, Guid, Id, RandomizePaintColor, PaintColor, PaintColorStarsBonus, ShowLeafs, AppliedParts)

struct OwnedSet {
    ETier Tier = ETier::Basic;
    int Level = 0;
    // Lets whole lists of sets be compared with EXPECT_EQ.
    bool operator==(const OwnedSet&) const = default;
};
DETAILER_SERIALIZE(OwnedSet, Tier, Level)

struct ContractsRecord {
    std::vector<std::string> Pages;
    int Selected = -1;
};
DETAILER_SERIALIZE(ContractsRecord, Pages, Selected)

struct Wallet {
    int Gold = 100;
    int Premium = 50;
};
DETAILER_SERIALIZE(Wallet, Gold, Premium)

struct SaveRecord {
    int Version = 4;
    std::int64_t CreationTicks = 0;
    std::string AppVersion = "1.0";
    Wallet Money;
    std::vector<OwnedSet> Sets;
    std::shared_ptr<CarRecord> Car;
    // Starts out set, as does Bonus below, so reading an absent or null member as none is a
    // visible change.
    std::shared_ptr<ContractsRecord> Contracts = std::make_shared<ContractsRecord>();
    std::optional<int> Bonus = 3;
    std::map<std::string, int> Counters;
    std::array<int, 3> Slots{1, 2, 3};
    std::vector<ETier> Tiers;
    std::vector<std::vector<int>> Grid;
    double Ratio = 0.25;
    ETier Tier = ETier::Pro;
    std::uint32_t Flags = 0;
};
// Fifteen fields: the tests on member order and on FieldCount repeat this list and must change
// along with it.
DETAILER_SERIALIZE(SaveRecord, Version, CreationTicks, AppVersion, Money, Sets, Car, Contracts, Bonus, Counters, Slots,
                   Tiers, Grid, Ratio, Tier, Flags)

inline std::vector<Engine::Json::FieldAlias> DetailerAliases(Engine::Json::Tag<SaveRecord>)
{
    // The current field name comes first, then the old one still accepted in its place.
    return {{"Contracts", "Achievements"}};
}

// A record declared from inside, with a hook that runs after reading.
struct Catalogue {
    std::string Names = "a,b";
    std::vector<std::string> Split; // run-time only, never written

    // Splits Names at the commas, so "x,y,z" gives three parts. Empty parts are kept: "a,,b" gives
    // "a", "" and "b", and an empty Names gives one empty part.
    void OnAfterRead()
    {
        // Without this a second read into the same object would add to the parts of the first.
        Split.clear();
        std::string current;
        for (char c : Names) {
            // exchange hands over the finished part and leaves current empty for the next one.
            if (c == ',') Split.push_back(std::exchange(current, {}));
            else current += c;
        }
        // No comma follows the last part, so the loop leaves it in current.
        Split.push_back(current);
    }

    DETAILER_SERIALIZE_INSIDE(Catalogue, Names)
};

// A type with its own format: stamps a write counter each time it is written.
struct Stamp {
    std::int64_t Ticks = 0;
    // Shared by all stamps and raised at each write, so two writes of the same object give
    // different Ticks.
    static inline std::int64_t Clock = 1000;
};

} // namespace Fixture

// Must come before Stamped is serialised: a template has to be specialised before the first use
// that would instantiate it.
template <>
struct Engine::Json::Adapter<Fixture::Stamp> {
    // Ignores the stamp it is given. The written Ticks come from the clock, and the object's own
    // Ticks stay as they were.
    static Value Write(const Fixture::Stamp&)
    {
        Value json = Value::object();
        json["Ticks"] = ++Fixture::Stamp::Clock;
        json["Text"] = "stamped";
        return json;
    }
    static void Read(const Value& json, Fixture::Stamp& out)
    {
        // A value of another shape, or one without Ticks, leaves the stamp as it was.
        if (json.is_object() && json.contains("Ticks")) Engine::Json::Read(json["Ticks"], out.Ticks);
    }
};

namespace Fixture {
struct Stamped {
    int Value = 0;
    Stamp SaveTime;
};
DETAILER_SERIALIZE(Stamped, Value, SaveTime)
} // namespace Fixture

using namespace Engine;
using namespace Fixture;

namespace {

// Gives every field of SaveRecord a value other than its default, so a field skipped on writing or
// reading shows up in the round trip.
SaveRecord Populated()
{
    SaveRecord save;
    save.Version = 8;
    // Above 2^53, where a double can no longer hold every whole number.
    save.CreationTicks = 639012345678901234;
    save.AppVersion = "2.3.1";
    save.Money = {1234, 56};
    save.Sets = {{ETier::Basic, 0}, {ETier::Master, 3}};
    save.Car = std::make_shared<CarRecord>();
    save.Car->Guid = "0f8fad5b-d9cb-469f-a165-70867728950e";
    save.Car->Id = "car_sedan";
    save.Car->PaintColor = {0.1f, 0.7f, 0.33333334f, 1.0f};
    save.Car->AppliedParts = {"spoiler_1", "rims_3"};
    save.Contracts->Pages = {"garage_gaming"};
    save.Contracts->Selected = 0;
    // Emptied because the default is 3: the missing value itself has to survive the trip.
    save.Bonus.reset();
    save.Counters = {{"jobs", 3}, {"cars", 9}};
    save.Slots = {7, 8, 9};
    save.Tiers = {ETier::Master, ETier::Basic};
    // The empty list in the middle must keep its place between the other two.
    save.Grid = {{1, 2}, {}, {3}};
    save.Ratio = 0.1;
    save.Tier = ETier::Master;
    // Beyond the range of a signed 32-bit integer.
    save.Flags = 4000000000u;
    return save;
}

// Starts from T's default, so members missing from the text show the constructor's values. It uses
// EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
template <typename T>
T Parsed(const std::string& text)
{
    T out;
    std::string error;
    EXPECT_TRUE(Json::TryParse(text, out, error)) << error;
    return out;
}

} // namespace

TEST(JsonRecords, RoundTripKeepsEveryFieldAndNestedLists)
{
    SaveRecord source = Populated();
    std::string text = Json::ToString(source);
    SaveRecord read = Parsed<SaveRecord>(text);

    EXPECT_EQ(read.Version, 8);
    EXPECT_EQ(read.CreationTicks, 639012345678901234);
    EXPECT_EQ(read.AppVersion, "2.3.1");
    EXPECT_EQ(read.Money.Gold, 1234);
    EXPECT_EQ(read.Sets, source.Sets);
    ASSERT_NE(read.Car, nullptr);
    EXPECT_EQ(read.Car->Guid, source.Car->Guid);
    EXPECT_TRUE(SameBits(read.Car->PaintColor, source.Car->PaintColor));
    EXPECT_EQ(read.Car->AppliedParts, source.Car->AppliedParts);
    ASSERT_NE(read.Contracts, nullptr);
    EXPECT_EQ(read.Contracts->Pages, source.Contracts->Pages);
    EXPECT_FALSE(read.Bonus.has_value());
    EXPECT_EQ(read.Counters, source.Counters);
    EXPECT_EQ(read.Slots, source.Slots);
    EXPECT_EQ(read.Tiers, source.Tiers);
    EXPECT_EQ(read.Grid, source.Grid);
    // Compared exactly, not by nearness: the text must carry enough digits to give the same
    // double.
    EXPECT_EQ(read.Ratio, 0.1);
    EXPECT_EQ(read.Tier, ETier::Master);
    EXPECT_EQ(read.Flags, 4000000000u);
    // Writing what was read gives the same text again.
    EXPECT_EQ(Json::ToString(read), text);
}

TEST(JsonRecords, PrettyTextHasDeclaredOrderFourSpacesAndEmptyLists)
{
    CarRecord car;
    car.Guid = "g";
    car.PaintColor = {1.0f, 0.5f, 0.1f, 0.0f};
    // Whole floats keep a decimal point, and 0.1f is written as 0.1 rather than with the longer
    // digits of its exact value. Passing false to ToString, as below, gives the compact form.
    EXPECT_EQ(Json::ToString(car), R"({
    "Guid": "g",
    "Id": "",
    "RandomizePaintColor": false,
    "PaintColor": {
        "r": 1.0,
        "g": 0.5,
        "b": 0.1,
        "a": 0.0
    },
    "PaintColorStarsBonus": 0,
    "ShowLeafs": false,
    "AppliedParts": []
})");
    EXPECT_EQ(Json::ToString(OwnedSet{ETier::Master, 2}, false), R"({"Tier":2,"Level":2})");
}

TEST(JsonRecords, MemberOrderFollowsTheFieldListNotTheFile)
{
    SaveRecord read = Parsed<SaveRecord>(R"({"Tier": 0, "Money": {"Premium": 1, "Gold": 2}, "Version": 5})");
    EXPECT_EQ(read.Money.Gold, 2);
    EXPECT_EQ(read.Money.Premium, 1);
    std::vector<std::string> names;
    Json::Value json = Json::ToJson(read);
    for (const auto& [name, value] : json.items()) names.push_back(name);
    // All fifteen names are written, although the text that was read held only three.
    EXPECT_EQ(names, (std::vector<std::string>{"Version", "CreationTicks", "AppVersion", "Money", "Sets", "Car",
                                               "Contracts", "Bonus", "Counters", "Slots", "Tiers", "Grid", "Ratio",
                                               "Tier", "Flags"}));
}

TEST(JsonRecords, ForEachFieldWalksInDeclaredOrder)
{
    CarRecord car;
    std::vector<std::string> names;
    // The fields have different types, so the callback takes them as auto&.
    Json::ForEachField(car, [&](std::string_view name, auto&) { names.emplace_back(name); });
    EXPECT_EQ(names, (std::vector<std::string>{"Guid", "Id", "RandomizePaintColor", "PaintColor",
                                               "PaintColorStarsBonus", "ShowLeafs", "AppliedParts"}));
    EXPECT_EQ(Json::FieldCount<SaveRecord>(), 15u);
}

TEST(JsonRecords, AbsentMembersKeepConstructorValues)
{
    // Money keeps its default Premium of 50 beside the Gold that was read. The set in the list
    // likewise starts from its own defaults, so only its Level changes.
    SaveRecord read = Parsed<SaveRecord>(R"({"Money": {"Gold": 7}, "Sets": [{"Level": 2}]})");
    EXPECT_EQ(read.Version, 4);
    EXPECT_EQ(read.AppVersion, "1.0");
    EXPECT_EQ(read.Money.Gold, 7);
    EXPECT_EQ(read.Money.Premium, 50);
    ASSERT_EQ(read.Sets.size(), 1u);
    EXPECT_EQ(read.Sets[0].Tier, ETier::Basic);
    EXPECT_EQ(read.Slots, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(read.Ratio, 0.25);
    EXPECT_EQ(read.Tier, ETier::Pro);
    // Nullable members read absent as none, whatever the constructor made.
    EXPECT_EQ(read.Contracts, nullptr);
    EXPECT_FALSE(read.Bonus.has_value());
    EXPECT_EQ(read.Car, nullptr);
}

TEST(JsonRecords, NullMembersByKind)
{
    SaveRecord read = Parsed<SaveRecord>(R"({"Version": null, "AppVersion": null, "Money": null, "Sets": null,
        "Car": null, "Contracts": null, "Bonus": null, "Slots": null, "Tier": null, "Ratio": null})");
    EXPECT_EQ(read.Version, 4);         // value: kept
    EXPECT_EQ(read.AppVersion, "");     // string: empty
    EXPECT_EQ(read.Money.Premium, 50);  // nested record: kept
    EXPECT_TRUE(read.Sets.empty());     // list: kept (was empty)
    EXPECT_EQ(read.Contracts, nullptr); // shared record: none
    EXPECT_FALSE(read.Bonus.has_value());
    EXPECT_EQ(read.Slots, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(read.Tier, ETier::Pro);
    EXPECT_EQ(read.Ratio, 0.25);

    // The other direction: empty nullable members are written as null, while an empty list is
    // written as [].
    SaveRecord empty;
    empty.Contracts.reset();
    empty.Bonus.reset();
    Json::Value json = Json::ToJson(empty);
    EXPECT_TRUE(json["Contracts"].is_null());
    EXPECT_TRUE(json["Bonus"].is_null());
    EXPECT_TRUE(json["Car"].is_null());
    EXPECT_EQ(json["Sets"], Json::Value::array());

    // Null elements inside lists.
    SaveRecord withNulls = Parsed<SaveRecord>(R"({"Sets": [null, {"Level": 1}], "Car": {"AppliedParts": [null, "x"]}})");
    // A null element still counts. It becomes a default element, so the ones after it keep their
    // index.
    ASSERT_EQ(withNulls.Sets.size(), 2u);
    EXPECT_EQ(withNulls.Sets[0], OwnedSet{});
    EXPECT_EQ(withNulls.Car->AppliedParts, (std::vector<std::string>{"", "x"}));
    EXPECT_EQ(withNulls.Car->Guid, "guid-from-constructor");
}

TEST(JsonRecords, Int64NearSixPointFourETwelveIsExact)
{
    // Doubles are 128 apart at this size, so a detour through one would turn the neighbours ending
    // in 233 and 234 into the same number. The two limits test the ends of the range.
    for (std::int64_t ticks : {std::int64_t{639012345678901233}, std::int64_t{639012345678901234},
                               std::int64_t{640000000000000001}, std::numeric_limits<std::int64_t>::max(),
                               std::numeric_limits<std::int64_t>::min()}) {
        SaveRecord save;
        save.CreationTicks = ticks;
        std::string text = Json::ToString(save);
        EXPECT_NE(text.find(std::to_string(ticks)), std::string::npos) << text;
        EXPECT_EQ(Parsed<SaveRecord>(text).CreationTicks, ticks);
    }
}

TEST(JsonRecords, WholeNumbersAndRanges)
{
    struct Case {
        std::string text;
        bool ok;
        int version;
    };
    // A number counts as whole by its value, not its spelling, so 5.0 and 1e3 pass and 5.5 does
    // not. 2147483648 is one above the largest 32-bit int, and -1 does not fit the unsigned Flags.
    // After a failure Version still holds its default 4.
    const Case cases[] = {
        {R"({"Version": 5.0})", true, 5},
        {R"({"Version": -3})", true, -3},
        {R"({"Version": 1e3})", true, 1000},
        {R"({"Version": 5.5})", false, 4},
        {R"({"Version": 2147483648})", false, 4},
        {R"({"Version": "5"})", false, 4},
        {R"({"Version": true})", false, 4},
        {R"({"Flags": -1})", false, 4},
    };
    for (const Case& c : cases) {
        SaveRecord out;
        std::string error;
        EXPECT_EQ(Json::TryParse(c.text, out, error), c.ok) << c.text;
        EXPECT_EQ(out.Version, c.version) << c.text;
        EXPECT_EQ(error.empty(), c.ok) << c.text << " " << error;
    }
    // Spelled as a floating-point number, but a double holds 6.4e17 exactly, so nothing is lost on
    // the way to the integer.
    SaveRecord big = Parsed<SaveRecord>(R"({"CreationTicks": 6.4e17})");
    EXPECT_EQ(big.CreationTicks, 640000000000000000);
}

TEST(JsonRecords, FloatsReadBackBitForBit)
{
    // The fixed seed gives the same values on each run with the same library, so a failure can be
    // repeated.
    std::mt19937 random(12345);
    std::uniform_int_distribution<std::uint32_t> bits;
    std::vector<float> values = {0.1f, 1.0f / 3.0f, 0.7f, 1e-45f, std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::min(), -0.0f, 16777217.0f, 3.4028235e38f};
    // Random bit patterns reach tiny and huge floats alike, which values drawn evenly from a range
    // would hardly do. Infinities and NaN are dropped, as JSON has no number for them. The list
    // grows by one at a time and so ends at exactly 8000 values, or 2000 colours.
    while (values.size() < 8000) {
        float f = std::bit_cast<float>(bits(random));
        if (std::isfinite(f)) values.push_back(f);
    }
    for (std::size_t i = 0; i + 4 <= values.size(); i += 4) {
        Engine::Color colour{values[i], values[i + 1], values[i + 2], values[i + 3]};
        Engine::Color read;
        std::string error;
        // ASSERT stops at the first mismatch instead of reporting thousands.
        ASSERT_TRUE(Json::TryParse(Json::ToString(colour), read, error)) << error;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(read.r), std::bit_cast<std::uint32_t>(colour.r)) << colour.r;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(read.g), std::bit_cast<std::uint32_t>(colour.g)) << colour.g;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(read.b), std::bit_cast<std::uint32_t>(colour.b)) << colour.b;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(read.a), std::bit_cast<std::uint32_t>(colour.a)) << colour.a;
    }
    // Short forms, and text written by hand reads as the nearest float.
    EXPECT_EQ(Json::ToString(Engine::Color{0.1f, 0.2f, 0.3f, 1.0f}, false), R"({"r":0.1,"g":0.2,"b":0.3,"a":1.0})");
    Engine::Color hand = Parsed<Engine::Color>(R"({"r": 0.123456789012345, "g": 1, "a": 0.5})");
    EXPECT_EQ(hand.r, 0.123456789012345f);
    EXPECT_EQ(hand.g, 1.0f);
    EXPECT_EQ(hand.b, 0.0f);
    EXPECT_EQ(hand.a, 0.5f);
    // No NaN in JSON: written as null, which keeps the reader's value.
    EXPECT_EQ(Json::ToString(Engine::Color{NAN, 0, 0, 0}, false), R"({"r":null,"g":0.0,"b":0.0,"a":0.0})");
    std::string error;
    // Valid as a JSON number, but far above the largest float, about 3.4e38, so it is refused
    // instead of becoming infinity.
    EXPECT_FALSE(Json::TryParse(R"({"r": 1e300})", hand, error));
}

TEST(JsonRecords, EngineValueTypesHaveNamedMembers)
{
    EXPECT_EQ(Json::ToString(Engine::Vector3{1.5f, -2.0f, 0.25f}, false), R"({"x":1.5,"y":-2.0,"z":0.25})");
    EXPECT_EQ(Json::ToString(Engine::Color32{255, 0, 128, 7}, false), R"({"r":255,"g":0,"b":128,"a":7})");
    EXPECT_EQ(Json::ToString(Engine::Rect{1, 2, 3, 4}, false), R"({"x":1.0,"y":2.0,"width":3.0,"height":4.0})");
    Engine::Quaternion rotation = Parsed<Engine::Quaternion>(R"({"y": 0.5})");
    EXPECT_EQ(rotation.w, 1.0f); // absent keeps the identity's w
    std::string error;
    // Each channel is a byte, so 255 is the largest number that fits.
    Engine::Color32 bytes;
    EXPECT_FALSE(Json::TryParse(R"({"r": 256})", bytes, error));
    EXPECT_EQ(error, "at 'r': the number 256 does not fit the member");
}

TEST(JsonRecords, EnumsAreIntegers)
{
    SaveRecord save;
    save.Tier = ETier::Master;
    save.Tiers = {ETier::Pro, ETier::Basic};
    Json::Value json = Json::ToJson(save);
    EXPECT_EQ(json["Tier"], 2);
    EXPECT_EQ(json["Tiers"], Json::Value::parse("[1, 0]"));
    EXPECT_EQ(Parsed<SaveRecord>(R"({"Tier": 0, "Tiers": [2]})").Tiers, std::vector<ETier>{ETier::Master});
}

TEST(JsonRecords, AliasIsReadWhenTheFieldIsAbsentOrNull)
{
    // Three cases: the old name is read when it stands alone, it is read when the current name is
    // null, and the current name wins when both hold a record, giving Selected 1 and not 2.
    SaveRecord legacy = Parsed<SaveRecord>(R"({"Achievements": {"Pages": ["old"], "Selected": 2}})");
    ASSERT_NE(legacy.Contracts, nullptr);
    EXPECT_EQ(legacy.Contracts->Pages, std::vector<std::string>{"old"});
    SaveRecord nulled = Parsed<SaveRecord>(R"({"Contracts": null, "Achievements": {"Selected": 2}})");
    ASSERT_NE(nulled.Contracts, nullptr);
    EXPECT_EQ(nulled.Contracts->Selected, 2);
    SaveRecord both = Parsed<SaveRecord>(R"({"Contracts": {"Selected": 1}, "Achievements": {"Selected": 2}})");
    EXPECT_EQ(both.Contracts->Selected, 1);
    // Only the current name is written.
    std::string text = Json::ToString(both);
    EXPECT_EQ(text.find("Achievements"), std::string::npos);
}

TEST(JsonRecords, FailuresNameTheMemberAndLeaveTheTargetAlone)
{
    struct Case {
        std::string text;
        std::string message;
    };
    // The path leads from the root to the failing value, with an index for lists and a quoted key
    // for maps. It uses the name found in the text, so the alias is reported as Achievements
    // rather than Contracts. A failure at the root has no path.
    const Case cases[] = {
        {R"({"Sets": [{}, {"Level": "high"}]})", "at 'Sets[1].Level': expected a whole number, found a string"},
        {R"({"Car": {"PaintColor": {"g": "x"}}})", "at 'Car.PaintColor.g': expected a number, found a string"},
        {R"({"Counters": {"jobs": []}})", "at 'Counters[\"jobs\"]': expected a whole number, found an array"},
        {R"({"Grid": [[1], [2, {}]]})", "at 'Grid[1][1]': expected a whole number, found an object"},
        {R"({"Achievements": {"Pages": 3}})", "at 'Achievements.Pages': expected an array, found a number"},
        {R"({"Slots": [1, 2, 3, 4]})", "at 'Slots': expected at most 3 elements, found 4"},
        {R"([1, 2])", "expected an object, found an array"},
    };
    for (const Case& c : cases) {
        SaveRecord out;
        // Differs from the default 4, so 99 afterwards shows that the failed read neither wrote to
        // the target nor reset it.
        out.Version = 99;
        std::string error;
        EXPECT_FALSE(Json::TryParse(c.text, out, error));
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(out.Version, 99);
    }
    SaveRecord out;
    std::string error;
    EXPECT_FALSE(Json::TryParse("{\"Version\": ", out, error));
    // Broken text is reported as a parse error, but without the JSON library's own exception
    // prefix.
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;
    EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
    // Empty text is an error too, not an empty record.
    EXPECT_FALSE(Json::TryParse("", out, error));
}

TEST(JsonRecords, UnknownMembersAreIgnored)
{
    SaveRecord read = Parsed<SaveRecord>(R"({"Removed": {"deep": [1]}, "Version": 6})");
    EXPECT_EQ(read.Version, 6);
}

TEST(JsonRecords, CustomAdapterAndAfterReadHook)
{
    Stamped stamped;
    // Written twice to move the clock on. Reading the second text back must give the Ticks it
    // holds.
    Json::Value first = Json::ToJson(stamped);
    Json::Value second = Json::ToJson(stamped);
    EXPECT_EQ(first["SaveTime"]["Text"], "stamped");
    EXPECT_NE(first["SaveTime"]["Ticks"], second["SaveTime"]["Ticks"]);
    Stamped read = Parsed<Stamped>(Json::ToString(second));
    EXPECT_EQ(read.SaveTime.Ticks, second["SaveTime"]["Ticks"].get<std::int64_t>());

    Catalogue catalogue = Parsed<Catalogue>(R"({"Names": "x,y,z"})");
    // The hook fills Split during the read, and the text written afterwards still holds Names
    // alone.
    EXPECT_EQ(catalogue.Split, (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(Json::ToString(catalogue, false), R"({"Names":"x,y,z"})");
}

TEST(JsonRecords, DeepCopySharesNothing)
{
    SaveRecord source = Populated();
    SaveRecord copy = Json::DeepCopy(source);
    ASSERT_NE(copy.Car, nullptr);
    // Copying the shared pointer would leave both records with one car. The copy needs a car of
    // its own, so that a part added to it leaves the source with its two.
    EXPECT_NE(copy.Car.get(), source.Car.get());
    EXPECT_EQ(copy.Car->Guid, source.Car->Guid);
    copy.Car->AppliedParts.push_back("extra");
    EXPECT_EQ(source.Car->AppliedParts.size(), 2u);
    EXPECT_EQ(Json::ToJson(Json::DeepCopy(source)), Json::ToJson(source));

    // A shared pointer can be copied directly as well, giving a new object rather than a second
    // owner of the old one.
    std::shared_ptr<CarRecord> car = Json::DeepCopy(source.Car);
    EXPECT_NE(car.get(), source.Car.get());
    EXPECT_TRUE(SameBits(car->PaintColor, source.Car->PaintColor));
}
