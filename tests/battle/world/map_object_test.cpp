// The map objects' shared rules: who they are hostile to, when they are destroyed, what a wreck
// still does, how the map walks and removes them, and how they stand on the ground.
#include <string>

#include "battle/battle_fixture.h"
#include "battle/world/world_test_objects.h"

namespace {

// Adds nothing to cBattleTest; it gives these tests the battle setup.
class cMapObjectTest : public cBattleTest {
protected:
};

// The damage model of a balloon-like object (removed when destroyed) or a bunker-like one (a wreck).
void Arm(cMapObject& o, cMapObject::Remains remains, int hitPoints) {
    // Destructible, with no explosion, crashing into helicopters and hit by projectiles. Only the
    // remains and the hit points vary between callers.
    o.Init(cMapObject::Destructible, remains, cMapObject::NoExplosion, 0, cMapObject::ChopperContact,
           cMapObject::HitByProjectiles, 100, hitPoints);
}

}  // namespace

// Owners 0 and 1 are hostile to each other and to team 2, and team 2 is hostile to every team,
// itself included. Bit 0 of flags enables helicopter contact and bit 1 projectile hits; each check
// holds only when its bit is set and the teams are hostile.
TEST_F(cMapObjectTest, HostilityRule) {
    struct Case {
        int owner;
        bool hostileTo[3];  // to teams 0, 1 and 2
    };
    const Case cases[] = {{0, {false, true, true}}, {1, {true, false, true}}, {2, {true, true, true}}};
    for (const Case& c : cases) {
        for (int flags = 0; flags < 4; ++flags) {
            cTestObject o(MapObjectBunker, c.owner);
            o.Init(cMapObject::Indestructible, cMapObject::LeftAsWreck, cMapObject::NoExplosion, 0,
                   cMapObject::ChopperCrash((flags & 1) != 0), cMapObject::ShotTarget((flags & 2) != 0), 0, 1);
            for (int t = 0; t < 3; ++t) {
                EXPECT_EQ(o.CollidesWithChopper(t), (flags & 1) && c.hostileTo[t]) << c.owner << " " << flags << " " << t;
                EXPECT_EQ(o.CanBeHitBy(t), (flags & 2) && c.hostileTo[t]) << c.owner << " " << flags << " " << t;
            }
        }
    }
}

// A destructible object is destroyed once its hit points are 0 or below, while an indestructible
// one survives 0. Update returns 0 in every case, since the wreck stays on the map.
TEST_F(cMapObjectTest, ZeroHitPointsDestroyOneDoesNot) {
    struct Case {
        int hitPoints;
        cMapObject::Durability durability;
        bool destroyed;
    };
    const Case cases[] = {{1, cMapObject::Destructible, false},
                          {0, cMapObject::Destructible, true},
                          {-30, cMapObject::Destructible, true},
                          {0, cMapObject::Indestructible, false}};
    for (const Case& c : cases) {
        cTestObject o(MapObjectMapGun, 0);
        o.Init(c.durability, cMapObject::LeftAsWreck, cMapObject::Explodes, 5, cMapObject::NoChopperContact,
               cMapObject::HitByProjectiles, 0, c.hitPoints);
        EXPECT_EQ(o.Update(20), 0);
        EXPECT_EQ(o.destroyed, c.destroyed) << c.hitPoints << " " << c.durability;
    }
}

// A wreck ignores every team's projectiles and helicopters and is no longer destructible. Further
// damage neither destroys it again nor makes Update report removal.
TEST_F(cMapObjectTest, AWreckIsSkippedByProjectilesAndHelicoptersAndKeepsItsSide) {
    cTestObject o(MapObjectBunker, 1);
    Arm(o, cMapObject::LeftAsWreck, 0);
    o.Update(20);
    ASSERT_TRUE(o.destroyed);
    for (int t = 0; t < 3; ++t) {
        EXPECT_FALSE(o.CanBeHitBy(t)) << t;
        EXPECT_FALSE(o.CollidesWithChopper(t)) << t;
    }
    EXPECT_FALSE(o.IsDestructible());
    EXPECT_EQ(o.team, 1);
    o.hitPoints = -500;  // never destroyed twice
    EXPECT_EQ(o.Update(20), 0);
    EXPECT_TRUE(o.destroyed);
}

// 20 ms at (0.5, -0.25) moves the object from (100, 50) to (110, 45). When it is due for removal,
// Update returns 1, skips the move and leaves destroyed false.
TEST_F(cMapObjectTest, AnObjectRemovedWhenDestroyedIsNotMovedOnThatFrame) {
    cTestObject o(MapObjectBalloon, 0, 100.0f, 50.0f);
    Arm(o, cMapObject::RemovedWhenDestroyed, 1);
    o.SetVelocity(0.5f, -0.25f);
    EXPECT_EQ(o.Update(20), 0);
    EXPECT_EQ(o.position.x, 110.0f);
    EXPECT_EQ(o.position.y, 45.0f);
    o.hitPoints = 0;
    EXPECT_EQ(o.Update(20), 1);
    EXPECT_EQ(o.position.x, 110.0f);
    EXPECT_EQ(o.position.y, 45.0f);
    EXPECT_FALSE(o.destroyed);
}

// Objects appended during the walk are updated in that same walk and end up at the back. Finished
// objects are removed only after the walk, so the order becomes first, last, and then the appended
// balloon.
TEST_F(cMapObjectTest, TheMapRemovesFinishedObjectsAfterTheWalkAndUpdatesThoseAddedDuringIt) {
    cTestObject* first = new cTestObject();
    cTestObject* doomed = new cTestObject();
    cTestObject* last = new cTestObject();
    doomed->finishNow = true;
    // The first object appends one more, as a captured bunker appends its balloon and string.
    first->onUpdate = [](cTestObject* self) {
        // Appending only on the first update adds exactly one object.
        if (self->updates == 1) cBattle::Instance()->GetMap().objects.push_back(new cTestObject(MapObjectBalloon));
    };
    Map().objects = {first, doomed, last};
    Map().Update(20);
    ASSERT_EQ(Map().objects.size(), 3u);
    EXPECT_EQ(Map().objects[0], first);
    EXPECT_EQ(Map().objects[1], last);
    EXPECT_EQ(last->updates, 1);
    EXPECT_EQ(static_cast<cTestObject*>(Map().objects[2])->updates, 1);
    EXPECT_EQ(Map().objects[2]->GetType(), MapObjectBalloon);
}

// Placement uses frame 0's image whatever the current frame is. x is the centre minus half the
// width, and the bottom sits on GroundLineY.
TEST_F(cMapObjectTest, AnObjectFromTheMapFileStandsCentredOnItsXOnTheGroundLine) {
    for (float centre : {400.0f, 1001.0f}) {
        cTestObject o;
        o.frame = 3;  // placement measures frame 0
        o.StandOnGround(centre);
        SDL_Surface* image = o.imageGroup->GetImage(0);
        ASSERT_NE(image, nullptr);
        EXPECT_FLOAT_EQ(o.position.x + 0.5f * image->w, centre);
        EXPECT_FLOAT_EQ(o.position.y + image->h, static_cast<float>(GroundLineY));
    }
}
