// The column index of a side's units: whatever it turns away could not have matched, what it
// hands over comes in list order (or its reverse), and units added after the build, a shrunk
// list or a closed window fall back to handing over everything they must; in the sanitizer
// builds, a scan outside a window in the battle's update and a unit moving in a window stop the
// program.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "battle/forces/forces_fixture.h"
#include "battle/forces/infantry.h"
#include "battle/forces/vehicles.h"
#include "frame/numeric.h"

namespace {

// The same pixels as the collision test, by its own arithmetic.
bool Overlaps(const cUnitIndex::Area& a, const cRenderable& r) {
    int first = static_cast<int>(r.position.x);
    int last = static_cast<int>(r.position.x + static_cast<float>(r.GetWidth()) - 1.0f);
    int top = static_cast<int>(r.position.y);
    int bottom = static_cast<int>(r.position.y + static_cast<float>(r.GetHeight()) - 1.0f);
    return first <= a.last && last >= a.first && top <= a.bottom && bottom >= a.top;
}

std::vector<cUnit*> Walk(const cUnitIndex& index, const cUnitIndex::Area& area, bool backward) {
    std::vector<cUnit*> seen;
    auto keep = [&](cUnit* u) {
        seen.push_back(u);
        return true;
    };
    if (backward)
        index.ForEachBackward(area, keep);
    else
        index.ForEach(area, keep);
    return seen;
}

}  // namespace

class cUnitIndexTest : public cForcesTest {
protected:
    // A crowd of every kind along 1500 px, a few of them in the air.
    void Crowd(int team, int count) {
        SeedRandom(3);
        for (int i = 0; i < count; ++i) {
            float x = 100.0f + static_cast<float>(RandomInt(1500));
            cUnit* u = nullptr;
            switch (i % 5) {
            case 0: u = new cTank(0.0f, team); break;
            case 1: u = new cVan(0.0f, team); break;
            default: u = new cInfantry(0.0f, team, i % 5 == 4); break;
            }
            Add(team, u, x);
            if (i % 7 == 0) u->SetPosition(u->position.x, static_cast<float>(40 + RandomInt(150)));
        }
    }
};

// Every unit the plain walk would match is handed over, the order is the list's, and backward
// it is the reverse: so the first and the last match stay the same. Out of order, still each
// possible match once. On sides the masks hold (both halves of them) and on larger ones.
TEST_F(cUnitIndexTest, HandsOverEveryPossibleMatchInListOrder) {
    StartField();
    cTeam* side = Team(1);
    for (int count : {400, 65, 64, 30}) {
        for (cUnit* u : side->units) delete u;
        side->units.clear();
        Crowd(1, count);
        cUnitIndex::cWindow window(side->unitIndex);
        cTank scanner(0.0f, 0);
        SeedRandom(11);
        for (int q = 0; q < 300; ++q) {
            float x = static_cast<float>(RandomInt(1800)) - 50.0f + 0.37f * static_cast<float>(q % 3);
            scanner.SetPosition(x, q % 2 ? scanner.position.y : static_cast<float>(RandomInt(200)));
            cUnitIndex::Area shot = cUnitIndex::AreaOf(scanner);
            cUnitIndex::Area reach = cUnitIndex::Across(scanner.SightColumns(128.0f));
            // Every unit under the scanner's front half that could pass as ahead, each once.
            for (int team = 0; team < 2; ++team) {
                cTank facing(0.0f, team);
                facing.SetPosition(scanner.position.x, scanner.position.y);
                cUnitIndex::Area under = shot.Within(facing.AheadColumns());
                std::vector<cUnit*> got, want;
                side->unitIndex.ForEachInAnyOrder(under, [&](cUnit* u) {
                    if (Overlaps(shot, *u) && facing.FrontTest(*u, 128.0f) > 0) got.push_back(u);
                });
                for (cUnit* u : side->units)
                    if (Overlaps(shot, *u) && facing.FrontTest(*u, 128.0f) > 0) want.push_back(u);
                std::sort(got.begin(), got.end());
                std::sort(want.begin(), want.end());
                EXPECT_EQ(got, want) << q << " " << team;
            }
            for (bool backward : {false, true}) {
                std::vector<cUnit*> hits = Walk(side->unitIndex, shot, backward);
                std::vector<cUnit*> near = Walk(side->unitIndex, reach, backward);
                std::vector<cUnit*> wantHits, wantNear, gotHits, gotNear;
                for (size_t k = 0; k < side->units.size(); ++k) {
                    cUnit* u = side->units[backward ? side->units.size() - 1 - k : k];
                    if (Overlaps(shot, *u)) wantHits.push_back(u);
                    if (scanner.FrontTest(*u, 128.0f) != 0) wantNear.push_back(u);
                }
                for (cUnit* u : hits)
                    if (Overlaps(shot, *u)) gotHits.push_back(u);
                for (cUnit* u : near)
                    if (scanner.FrontTest(*u, 128.0f) != 0) gotNear.push_back(u);
                EXPECT_EQ(gotHits, wantHits) << q << " " << backward;
                EXPECT_EQ(gotNear, wantNear) << q << " " << backward;
                // In list order (or its reverse), each unit once.
                std::vector<cUnit*> inOrder;
                for (size_t k = 0; k < side->units.size(); ++k) {
                    cUnit* u = side->units[backward ? side->units.size() - 1 - k : k];
                    for (cUnit* h : near)
                        if (h == u) inOrder.push_back(u);
                }
                EXPECT_EQ(near, inOrder) << q << " " << backward;
            }
            // A turned-away unit is far from both: the index does cut the walk down.
            EXPECT_LT(Walk(side->unitIndex, reach, false).size(), side->units.size() / 2) << q;
        }
    }
}

// The soldiers' walk hands over exactly the soldiers that may meet the area, each once, on a
// crowded side (where they have buckets of their own) and on one spread thin, and soldiers added
// after the build; never a vehicle.
TEST_F(cUnitIndexTest, SoldierWalkHandsOverEverySoldierThatMayMeet) {
    struct Case {
        int count, spread;
    } cases[] = {{400, 300}, {200, 1500}, {60, 300}, {64, 1500}, {12, 1500}};  // crowded, thin, few
    StartField();
    cTeam* side = Team(1);
    for (const Case& c : cases) {
        for (cUnit* u : side->units) delete u;
        side->units.clear();
        SeedRandom(5);
        for (int i = 0; i < c.count; ++i) {
            cUnit* u = i % 4 == 0 ? static_cast<cUnit*>(new cTank(0.0f, 1)) : new cInfantry(0.0f, 1, i % 4 == 3);
            Add(1, u, 100.0f + static_cast<float>(RandomInt(c.spread)));
            if (i % 9 == 0) u->SetPosition(u->position.x, static_cast<float>(40 + RandomInt(150)));
        }
        cUnitIndex::cWindow window(side->unitIndex);
        cUnit* late = Add(1, new cInfantry(0.0f, 1, false), 150.0f);
        Add(1, new cVan(0.0f, 1), 150.0f);
        cTank scanner(0.0f, 0);
        for (int q = 0; q < 200; ++q) {
            scanner.SetPosition(static_cast<float>(RandomInt(c.spread + 100)) + 0.37f * static_cast<float>(q % 3),
                                q % 2 ? scanner.position.y : static_cast<float>(RandomInt(220)));
            cUnitIndex::Area shot = cUnitIndex::AreaOf(scanner);
            std::vector<cUnit*> got, want;
            side->unitIndex.ForEachSoldierInAnyOrder(shot, [&](cUnit* u) {
                EXPECT_TRUE(IsSoldier(*u)) << c.count << " " << q;
                if (Overlaps(shot, *u) || u == late) got.push_back(u);
            });
            for (cUnit* u : side->units)
                if (IsSoldier(*u) && (Overlaps(shot, *u) || u == late)) want.push_back(u);
            std::sort(got.begin(), got.end());
            std::sort(want.begin(), want.end());
            EXPECT_EQ(got, want) << c.count << " " << c.spread << " " << q;
        }
    }
}

// Added after the build: handed over where they stand in the list, the last forward and the
// first backward, wherever they are; the first match forward is still the list's first.
TEST_F(cUnitIndexTest, UnitsAddedAfterTheBuildAreStillHandedOver) {
    StartField();
    cTeam* side = Team(1);
    cUnit* a = Add(1, new cInfantry(0.0f, 1, false), 1000.0f);
    cUnit* far = Add(1, new cInfantry(0.0f, 1, false), 1500.0f);
    cUnit* b = Add(1, new cTank(0.0f, 1), 1002.0f);
    cUnitIndex::cWindow window(side->unitIndex);
    cUnit* late = Add(1, new cVan(0.0f, 1), 300.0f);  // nowhere near the area
    cUnitIndex::Area area = cUnitIndex::AreaOf(*b);
    EXPECT_EQ(Walk(side->unitIndex, area, false), (std::vector<cUnit*>{a, b, late}));
    EXPECT_EQ(Walk(side->unitIndex, area, true), (std::vector<cUnit*>{late, b, a}));
    cUnit* first = nullptr;
    side->unitIndex.ForEach(area, [&](cUnit* u) {
        first = u;
        return false;
    });
    EXPECT_EQ(first, a);
    (void)far;
}

// A side that was empty at the build hands over what came after it, and nothing the build
// before it held.
TEST_F(cUnitIndexTest, AnEmptySideBuiltAfterAFullOneHandsOverOnlyWhatCameLater) {
    StartField();
    cTeam* side = Team(1);
    Crowd(1, 40);
    { cUnitIndex::cWindow window(side->unitIndex); }
    for (cUnit* u : side->units) delete u;
    side->units.clear();
    cUnitIndex::cWindow window(side->unitIndex);
    cUnit* late = Add(1, new cVan(0.0f, 1), 800.0f);
    cUnitIndex::Area everywhere = cUnitIndex::Across({INT_MIN, INT_MAX});
    EXPECT_EQ(Walk(side->unitIndex, everywhere, false), (std::vector<cUnit*>{late}));
    EXPECT_EQ(Walk(side->unitIndex, everywhere, true), (std::vector<cUnit*>{late}));
    std::vector<cUnit*> soldiers;
    side->unitIndex.ForEachSoldierInAnyOrder(everywhere, [&](cUnit* u) { soldiers.push_back(u); });
    EXPECT_TRUE(soldiers.empty());
}

// Outside a window, or in one whose list has lost units since it opened, the whole list is
// handed over; a unit moved far away between windows is found in the next, which builds anew.
TEST_F(cUnitIndexTest, ClosedShrunkOrReopenedWindowMissesNothing) {
    StartField();
    cTeam* side = Team(1);
    cUnit* a = Add(1, new cInfantry(0.0f, 1, false), 1000.0f);
    cUnit* b = Add(1, new cInfantry(0.0f, 1, false), 1500.0f);
    cUnitIndex::Area area = cUnitIndex::AreaOf(*a);
    EXPECT_EQ(Walk(side->unitIndex, area, false), (std::vector<cUnit*>{a, b}));
    {
        cUnitIndex::cWindow window(side->unitIndex);
        EXPECT_EQ(Walk(side->unitIndex, area, false), (std::vector<cUnit*>{a}));
    }
    b->SetPosition(a->position.x, a->position.y);
    {
        cUnitIndex::cWindow window(side->unitIndex);
        EXPECT_EQ(Walk(side->unitIndex, area, false), (std::vector<cUnit*>{a, b}));
    }
    EXPECT_FALSE(side->unitIndex.IsBuilt());
    EXPECT_EQ(Walk(side->unitIndex, area, true), (std::vector<cUnit*>{b, a}));
    {
        cUnitIndex::cWindow window(side->unitIndex);
        side->units.pop_back();
        EXPECT_EQ(Walk(side->unitIndex, cUnitIndex::AreaOf(*a), false), (std::vector<cUnit*>{a}));
    }
    delete b;
}

// In a running battle the index is built only while the units stand still, and cleared after.
TEST_F(cUnitIndexTest, TheBattleLeavesNoIndexBuiltBetweenFrames) {
    StartField();
    Add(0, new cTank(0.0f, 0), 900.0f);
    Add(1, new cInfantry(0.0f, 1, false), 1000.0f);
    Step(16);
    EXPECT_FALSE(Team(0)->unitIndex.IsBuilt());
    EXPECT_FALSE(Team(1)->unitIndex.IsBuilt());
}

#ifdef ROTORFRONT_CHECKS
// The rules the windows stand for, where the sanitizer builds check them: in the battle's update
// a side is scanned only inside a window, and its units stand still until the window closes.
TEST_F(cUnitIndexTest, ScanOutsideAWindowOrAUnitMovingInOneStopsTheCheckedBuild) {
    StartField();
    cTeam* side = Team(1);
    cUnit* a = Add(1, new cInfantry(0.0f, 1, false), 1000.0f);
    cUnitIndex::Area area = cUnitIndex::AreaOf(*a);
    EXPECT_DEATH(
        {
            cUnitIndex::cWindowsOnly update(side->unitIndex);
            Walk(side->unitIndex, area, false);
        },
        "outside its index's window");
    EXPECT_DEATH(
        {
            cUnitIndex::cWindowsOnly update(side->unitIndex);
            side->unitIndex.ForEachInAnyOrder(area, [](cUnit*) {});
        },
        "outside its index's window");
    EXPECT_DEATH(
        {
            cUnitIndex::cWindow window(side->unitIndex);
            a->Move(1.0f, 0.0f);
        },
        "moved while its side's index was built");
    // In a window, and moved after it closed: no finding.
    {
        cUnitIndex::cWindowsOnly update(side->unitIndex);
        cUnitIndex::cWindow window(side->unitIndex);
        EXPECT_EQ(Walk(side->unitIndex, area, false), (std::vector<cUnit*>{a}));
    }
    a->Move(1.0f, 0.0f);
}
#endif
