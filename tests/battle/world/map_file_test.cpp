// The map file: the generated maps load whole, and a broken file stops the reading where it
// breaks, says where on standard error, and keeps what was read before.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/world/landing_pad.h"
#include "battle/world/map_object.h"
#include "battle/world/world_test_objects.h"

namespace {

// Pairs a map object type with its team, so that records read from the text and objects built by
// the loader compare field by field.
struct cRecord {
    int type, team;
};

// What a map file holds, read the simplest way: the name line, four numbers, then each record's
// keyword and numbers.
struct cExpectedMap {
    std::string name;
    // These are the header numbers in file order, after the name line.
    int left = 0, right = 0, cash = 0;
    std::vector<cRecord> records;  // by keyword, team
};

// Parses the map text independently of the loader, trusting it to be well formed. The keyword
// decides the layout. A BUNKER has four numbers with the team third. A SUPERBUNKER has three
// numbers with the team second. Any other word is taken as a map gun with three numbers and the
// team third. On malformed text the stream fails, and the remaining reads leave their zeros.
cExpectedMap ReadExpected(const std::string& text) {
    cExpectedMap m;
    std::istringstream in(text);
    // getline keeps the whole first line as the name, spaces included.
    std::getline(in, m.name);
    int count = 0;
    in >> m.left >> m.right >> m.cash >> count;
    for (int i = 0; i < count; ++i) {
        std::string word;
        int x = 0, a = 0, b = 0, c = 0;
        in >> word;
        if (word == "BUNKER") {
            in >> x >> a >> b >> c;
            // The team is the third number after the keyword, so "BUNKER 800 300 2 0" gives team
            // 2.
            m.records.push_back({MapObjectBunker, b});
        } else if (word == "SUPERBUNKER") {
            in >> x >> a >> b;
            // The team is the second number, so "SUPERBUNKER 800 2 -1" gives team 2.
            m.records.push_back({MapObjectSuperBunker, a});
        } else {
            in >> x >> a >> b;
            // In "MAPGUN 600 100 0" the team is the last number, 0.
            m.records.push_back({MapObjectMapGun, b});
        }
    }
    return m;
}

// The objects a record builds, in list order: an owned bunker first raises its balloon.
std::vector<cRecord> ObjectsOf(const std::vector<cRecord>& records, bool withBalloons) {
    std::vector<cRecord> out;
    for (const cRecord& r : records) {
        // A bunker of team 0 or 1 is expected to be preceded by its string and then its balloon.
        // For example, a bunker of team 0 gives string/0, balloon/0, bunker/0, while a team-2
        // bunker gets neither.
        if (withBalloons && r.type == MapObjectBunker && r.team != 2) {
            out.push_back({MapObjectBalloonString, r.team});
            out.push_back({MapObjectBalloon, r.team});
        }
        out.push_back(r);
    }
    return out;
}

// Reads back the map's object list in order. Without balloons, the balloon and string objects are
// skipped, so only the records' own objects remain.
std::vector<cRecord> Built(const cMap& map, bool withBalloons) {
    std::vector<cRecord> out;
    for (const cMapObject* o : map.objects) {
        int type = o->GetType();
        if (withBalloons || (type != MapObjectBalloon && type != MapObjectBalloonString)) out.push_back({type, o->team});
    }
    return out;
}

// Flattens the list to "type/team " pairs, so a mismatch shows both orders as readable text.
std::string Describe(const std::vector<cRecord>& v) {
    std::string s;
    for (const cRecord& r : v) s += std::to_string(r.type) + "/" + std::to_string(r.team) + " ";
    return s;
}

class cMapFileTest : public cBattleTest {
protected:
    // Loads maps 0 to 4 and compares each with the independent reading of its file. Each map is
    // unloaded before the next one, so objects never carry over.
    void CheckGeneratedMaps(bool withBalloons) {
        for (int i = 0; i < 5; ++i) {
            char path[100];
            std::snprintf(path, sizeof path, "maps/map%02d.map", i);
            cExpectedMap expected = ReadExpected(ReadTextFile(path));
            // At least three records keep the comparison from passing trivially on an empty map.
            ASSERT_GE(expected.records.size(), 3u) << path;
            ASSERT_EQ(Map().Load(i), 0) << path;
            EXPECT_EQ(Map().name, expected.name) << path;
            EXPECT_EQ(Map().leftEdge, expected.left) << path;
            EXPECT_EQ(Map().rightEdge, expected.right) << path;
            EXPECT_EQ(Map().startCash, expected.cash) << path;
            EXPECT_EQ(Describe(Built(Map(), withBalloons)), Describe(ObjectsOf(expected.records, withBalloons)))
                << path;
            Map().Unload();
        }
    }
};

}  // namespace

TEST_F(cMapFileTest, EveryGeneratedMapLoadsItsHeaderAndItsRecordsInOrder) { CheckGeneratedMaps(false); }

// The shipped maps are copied over the generated ones, and the same check is then run on them;
// system returns 0 only when cp succeeded.
TEST_F(cMapFileTest, EveryShippedMapLoadsItsHeaderAndItsRecordsInOrder) {
    std::string cmd = std::string("cp '") + ROTORFRONT_DATA_DIR + "'/maps/*.map maps/";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    CheckGeneratedMaps(false);
}

TEST_F(cMapFileTest, EveryGeneratedMapLoadsWithTheBalloonsOfItsOwnedBunkers) { CheckGeneratedMaps(true); }

// With no file for map 42, the map keeps an empty name, edges 0 and 320, no cash and no objects.
// The right pad stands 64 px in from x 320, and five frames run without error.
TEST_F(cMapFileTest, AMissingFirstMapStartsFromKnownValues) {
    StartBattle(42);  // no maps/map42.map
    EXPECT_EQ(Map().name, "");
    EXPECT_EQ(Map().leftEdge, 0);
    EXPECT_EQ(Map().rightEdge, 320);
    EXPECT_EQ(Map().startCash, 0);
    EXPECT_TRUE(Map().objects.empty());
    ASSERT_NE(Map().landingPads[1], nullptr);
    EXPECT_EQ(Map().landingPads[1]->position.x, 320.0f - Map().landingPads[1]->GetWidth() - 64.0f);
    EXPECT_EQ(Run(5), 0);
}

TEST_F(cMapFileTest, BrokenFilesStopWhereTheyBreak) {
    const std::string head = "NAME\n0\n1600\n400\n";
    struct Case {
        std::string text;
        int result;
        size_t built;
        bool headerApplied;
        const char* where;  // the start of the message on standard error; "" when silent
    };
    // An unknown keyword or a lower-case one fails silently with result 1. A count larger than the
    // records present returns 1 after building what was there. A negative count builds nothing and
    // returns 0.
    const Case cases[] = {
        {"NAME\n0\n1600", 1, 0, false, "maps/map09.map:3: "},                       // truncated header
        {"NAME\n0\nwide\n400\n0\n", 1, 0, false, "maps/map09.map:3: "},             // a word for a number
        {"NAME\n0\n16x0\n400\n0\n", 1, 0, false, "maps/map09.map:3: "},             // a garbled number
        {"NAME\n0\n99999999999\n400\n0\n", 1, 0, false, "maps/map09.map:3: "},      // beyond 32 bits
        {"NAME\n500\n500\n400\n0\n", 1, 0, false, "maps/map09.map:3: "},            // right edge not right of left
        {"NAME\n-40000\n1600\n400\n0\n", 1, 0, false, "maps/map09.map:2: "},        // an edge out of range
        {"NAME\n0\n1600\n2000000\n0\n", 1, 0, false, "maps/map09.map:4: "},         // cash out of range
        {head + "2\nMAPGUN 600 100 0\nBUNKER 800 300 3 0\n", 1, 1, true, "maps/map09.map:7: "},  // team 3
        {head + "1\nMAPGUN 600 100 2\n", 1, 0, true, "maps/map09.map:6: "},         // a neutral map gun
        {head + "1\nBUNKER 40000 300 2 0\n", 1, 0, true, "maps/map09.map:6: "},     // x out of range
        {head + "1\nMAPGUN 600 2000000 1\n", 1, 0, true, "maps/map09.map:6: "},     // hit points out of range
        {head + "1\nSUPERBUNKER 800 2 -1\n", 1, 0, true, "maps/map09.map:6: "},     // negative occupants
        {head + "1\nBUNKER 800 300 2 5000\n", 1, 0, true, "maps/map09.map:6: "},    // absurd occupants
        {head + "2\nMAPGUN 600 100 0\nBUNKER 800\n300", 1, 1, true, "maps/map09.map:8: "},  // truncated record
        {head + "2\nMAPGUN 600 100 0\nTOWER 5\nMAPGUN 700 100 1\n", 1, 1, true, ""},        // unknown keyword
        {head + "2\nmapgun 600 100 0\nMAPGUN 700 100 1\n", 1, 0, true, ""},                  // lower case
        {head + "3\nMAPGUN 600 100 0\n", 1, 1, true, ""},                                    // count too large
        {head + "-3\nMAPGUN 600 100 0\n", 0, 0, true, ""},                                   // negative count
        {"NAME\n0\n200\n400\n0\n", 0, 0, true, ""},                                          // narrower than the screen
    };
    for (const Case& c : cases) {
        // Sentinel values show whether a failed load applied any part of the header.
        Map().name = "OLD";
        Map().leftEdge = 7;
        Map().rightEdge = 777;
        Map().startCash = 77;
        WriteMap(9, c.text);
        // Capture covers only LoadFile, so the message compared is the loader's alone.
        testing::internal::CaptureStderr();
        int result = Map().LoadFile("maps/map09.map");
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, c.result) << c.text;
        EXPECT_EQ(Map().objects.size(), c.built) << c.text;
        EXPECT_EQ(Map().name, c.headerApplied ? "NAME" : "OLD") << c.text;
        EXPECT_EQ(Map().leftEdge, c.headerApplied ? 0 : 7) << c.text;
        // Only the narrower-than-the-screen case has 200 as its right edge, which is found by its
        // "\n200\n" line; every other applied header gives 1600.
        EXPECT_EQ(Map().rightEdge, c.headerApplied ? (c.text.find("\n200\n") != std::string::npos ? 200 : 1600) : 777)
            << c.text;
        EXPECT_EQ(Map().startCash, c.headerApplied ? 400 : 77) << c.text;
        if (*c.where) {
            // rfind at position 0 tests that the message starts with the prefix.
            EXPECT_EQ(err.rfind(c.where, 0), 0u) << c.text << "\n" << err;
            EXPECT_EQ(err.find('\n'), err.size() - 1) << err;  // one line
        } else {
            EXPECT_EQ(err, "") << c.text;
        }
        // Unloading between cases keeps each object count to that case's records alone.
        Map().Unload();
    }
}

// The name keeps a carriage return, leading spaces and trailing spaces, and may be empty. A
// missing file returns 1 without a message and leaves the last loaded name and edges in place.
TEST_F(cMapFileTest, TheNameIsTheWholeFirstLineAndAMissingFileChangesNothing) {
    struct Case {
        const char* text;
        const char* name;
    };
    const Case cases[] = {{"a field\r\n0 1600 400 0", "a field\r"}, {"\n0 1600 400 0", ""}, {"  two  words \n0 1600 400 0", "  two  words "}};
    for (const Case& c : cases) {
        WriteMap(9, c.text);
        EXPECT_EQ(Map().LoadFile("maps/map09.map"), 0);
        EXPECT_EQ(Map().name, c.name);
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(Map().LoadFile("maps/map77.map"), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Map().name, "  two  words ");
    EXPECT_EQ(Map().rightEdge, 1600);
}

// The share is a side's bunkers, plain or super, over all bunkers including neutral ones, and 1
// when there are none. For example, one team-1 super bunker and one neutral bunker give team 1
// half and team 0 nothing. Map guns and balloons are not counted.
TEST_F(cMapFileTest, TheBunkerShare) {
    struct Case {
        std::vector<cRecord> objects;  // type, team
        float share0, share1;
    };
    const Case cases[] = {
        {{}, 1.0f, 1.0f},
        {{{MapObjectMapGun, 0}, {MapObjectBalloon, 0}}, 1.0f, 1.0f},
        {{{MapObjectBunker, 0}, {MapObjectBunker, 1}, {MapObjectBunker, 2}}, 1.0f / 3.0f, 1.0f / 3.0f},
        {{{MapObjectSuperBunker, 1}, {MapObjectBunker, 2}, {MapObjectMapGun, 1}}, 0.0f, 0.5f},
        {{{MapObjectBunker, 2}, {MapObjectSuperBunker, 2}}, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        for (const cRecord& r : c.objects)
            Map().objects.push_back(new cTestObject(static_cast<MapObjectType>(r.type), r.team));
        EXPECT_FLOAT_EQ(Map().GetBunkerShare(0), c.share0) << Describe(c.objects);
        EXPECT_FLOAT_EQ(Map().GetBunkerShare(1), c.share1) << Describe(c.objects);
        Map().Unload();
    }
    // A wreck keeps counting for its side.
    cTestObject* wreck = new cTestObject(MapObjectBunker, 0);
    // Destructible and left as a wreck with 0 hit points, so the next Update destroys it but keeps
    // it in the list.
    wreck->Init(cMapObject::Destructible, cMapObject::LeftAsWreck, cMapObject::NoExplosion, 0,
                cMapObject::NoChopperContact, cMapObject::HitByProjectiles, 0, 0);
    Map().objects.push_back(wreck);
    Map().objects.push_back(new cTestObject(MapObjectBunker, 1));
    Map().Update(20);
    ASSERT_TRUE(wreck->destroyed);
    // The wreck still counts for team 0: one of the two bunkers gives 0.5.
    EXPECT_FLOAT_EQ(Map().GetBunkerShare(0), 0.5f);
}
