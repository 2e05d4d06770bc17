// Steering and path planning: lift-off, speed by horizontal distance, arrival, sinking, the way
// the helicopter faces, and the waypoints round enemy vehicles.
#include "battle/forces/cpu/cpu_chopper_fixture.h"
#include "battle/forces/infantry.h"
#include "battle/forces/vehicles.h"

namespace {

// How every flight here goes, but for the sinking ones.
const cCPUPriority::Anchor kCentre = cCPUPriority::CentreToCentre;
const cCPUPriority::Descent kKeepHeight = cCPUPriority::KeepHeight;

class cSteeringTest : public cCPUChopperTest {
protected:
    // Side 0's helicopter with its centre at `centre`, unfrozen and at rest.
    cCPUChopper* CentredAt(const cVector2& centre) {
        cCPUChopper* chopper = CPU(0);
        Hover(chopper, centre.x - 15.0f, centre.y - 11.0f);
        return chopper;
    }
    // An enemy tank standing on the ground with its centre at x 1000: its box runs from x 985 to
    // 1015 and y 222 to 236; grown by half the helicopter's width it reaches from 970 to 1030.
    cTank* EnemyTank() { return Add(1, new cTank(0.0f, 1), 1000.0f); }

    cSteeringProbe probe;
};

}  // namespace

// The flight rules allow no sideways motion on the ground or the pad: it rises at 0.04 px/ms
// until it is clear, and only then heads for the point.
TEST_F(cSteeringTest, OnTheGroundOrThePadItLiftsOffBeforeItMovesSideways) {
    for (bool onPad : {true, false}) {
        StartDemo();
        cCPUChopper* chopper = CPU(0);
        if (onPad)
            chopper->frozen = false;
        else
            Land(chopper, 500.0f);
        float x = chopper->position.x;
        cVector2 goal = Centre(*chopper) + cVector2(300.0f, 0.0f);
        int liftFrames = 0;
        while (chopper->IsOnGround() || chopper->IsOverPad()) {
            probe.FlyTo(*chopper, goal, 10.0f, 50.0f, kCentre, kKeepHeight, FaceTravel);
            EXPECT_EQ(chopper->velocity.x, 0.0f) << onPad;
            EXPECT_FLOAT_EQ(chopper->velocity.y, -0.04f) << onPad;
            chopper->cChopper::Update(20);
            EXPECT_EQ(chopper->position.x, x) << onPad;
            ASSERT_LT(++liftFrames, 10) << onPad;
        }
        probe.FlyTo(*chopper, goal, 10.0f, 50.0f, kCentre, kKeepHeight, FaceTravel);
        EXPECT_GT(chopper->velocity.x, 0.19f) << onPad;
        battle->End();
    }
}

// Judged on the horizontal distance alone: full speed, a little less just beyond the slow
// distance, half within it, none within the arrive distance. Exactly at the arrive distance it
// has arrived but still moves at half speed.
TEST_F(cSteeringTest, SpeedFollowsTheHorizontalDistanceToThePoint) {
    struct Case {
        float dx, vx;
        bool arrived;
    } cases[] = {{100.0f, 0.2f, false}, {54.0f, 0.19f, false}, {50.0f, 0.1f, false},
                 {30.0f, 0.1f, false},  {10.0f, 0.1f, true},   {9.5f, 0.0f, true}};
    StartDemo();
    for (const Case& c : cases) {
        cCPUChopper* chopper = CentredAt(cVector2(1000.0f, 100.0f));
        bool arrived =
            probe.FlyTo(*chopper, cVector2(1000.0f + c.dx, 100.0f), 10.0f, 50.0f, kCentre, kKeepHeight, FaceTravel);
        EXPECT_EQ(arrived, c.arrived) << c.dx;
        EXPECT_FLOAT_EQ(chopper->velocity.x, c.vx) << c.dx;
        EXPECT_EQ(chopper->velocity.y, 0.0f) << c.dx;
    }
}

// Straight above or below it climbs or sinks at full speed along the waypoint; told to descend,
// it sinks slowly whatever the point's height.
TEST_F(cSteeringTest, OverThePointItMovesOnlyUpOrDown) {
    struct Case {
        float dy;
        cCPUPriority::Descent descend;
        float vy;
    } cases[] = {{-100.0f, kKeepHeight, -0.2f},
                 {100.0f, kKeepHeight, 0.2f},
                 {-100.0f, cCPUPriority::Descend, 0.04f},
                 {100.0f, cCPUPriority::Descend, 0.04f}};
    StartDemo();
    for (const Case& c : cases) {
        cCPUChopper* chopper = CentredAt(cVector2(1000.0f, 120.0f));
        EXPECT_TRUE(
            probe.FlyTo(*chopper, cVector2(1000.0f, 120.0f + c.dy), 10.0f, 50.0f, kCentre, c.descend, FaceTravel));
        EXPECT_EQ(chopper->velocity.x, 0.0f) << c.dy << " " << c.descend;
        EXPECT_FLOAT_EQ(chopper->velocity.y, c.vy) << c.dy << " " << c.descend;
    }
}

// Over the far edge when that way is clear, else over the near edge; vehicles whose nearer side
// is 250 px away or more, and soldiers anywhere, are not in the way.
TEST_F(cSteeringTest, AnEnemyTankInTheWayIsPassedThirtyPxAboveOneOfItsEdges) {
    enum Blocker { Tank, Van, OwnTank, Soldier, Engineer };
    struct Case {
        Blocker blocker;
        cVector2 from, to, waypoint;
        int mark;
    } cases[] = {
        {Tank, {900.0f, 215.0f}, {1100.0f, 215.0f}, {1015.0f, 192.0f}, MarkFarEdge},
        {Tank, {1100.0f, 215.0f}, {900.0f, 215.0f}, {985.0f, 192.0f}, MarkFarEdge},
        // Low and close, the climb to the far edge would cut the tank's corner.
        {Tank, {945.0f, 225.0f}, {1100.0f, 225.0f}, {985.0f, 192.0f}, MarkNearEdge},
        {Tank, {751.0f, 215.0f}, {1100.0f, 215.0f}, {1015.0f, 192.0f}, MarkFarEdge},
        {Tank, {750.0f, 215.0f}, {1100.0f, 215.0f}, {1100.0f, 215.0f}, MarkStraight},
        // The box is grown by half the helicopter's size, 15 px, not by the van's 13: 1 px under
        // the grown top the van is in the way.
        {Van, {900.0f, 208.0f}, {1100.0f, 208.0f}, {1013.0f, 192.0f}, MarkFarEdge},
        {OwnTank, {900.0f, 215.0f}, {1100.0f, 215.0f}, {1100.0f, 215.0f}, MarkStraight},
        {Soldier, {900.0f, 225.0f}, {1100.0f, 225.0f}, {1100.0f, 225.0f}, MarkStraight},
        {Engineer, {900.0f, 225.0f}, {1100.0f, 225.0f}, {1100.0f, 225.0f}, MarkStraight},
    };
    for (const Case& c : cases) {
        StartDemo();
        switch (c.blocker) {
        case Tank: EnemyTank(); break;
        case Van: Add(1, new cVan(0.0f, 1), 1000.0f); break;
        case OwnTank: Add(0, new cTank(0.0f, 0), 1000.0f); break;
        case Soldier: Add(1, new cInfantry(0.0f, 1, false), 1000.0f); break;
        case Engineer: Add(1, new cInfantry(0.0f, 1, true), 1000.0f); break;
        }
        cCPUChopper* chopper = CentredAt(c.from);
        cVector2 waypoint = probe.PlanPath(*chopper, c.from, c.to, 0);
        EXPECT_EQ(waypoint.x, c.waypoint.x) << c.blocker << " " << c.from.x << " " << c.from.y;
        EXPECT_EQ(waypoint.y, c.waypoint.y) << c.blocker << " " << c.from.x << " " << c.from.y;
        EXPECT_EQ(chopper->ammo, 100);
#ifdef ROTORFRONT_DIAG
        chopper->steeringMark.frame = 4;
        probe.FlyTo(*chopper, c.to, 10.0f, 50.0f, kCentre, kKeepHeight, FaceTravel);
        EXPECT_EQ(chopper->steeringMark.position.x, c.waypoint.x) << c.from.x;
        EXPECT_EQ(chopper->steeringMark.position.y, c.waypoint.y) << c.from.x;
        EXPECT_EQ(chopper->steeringMark.frame, c.mark) << c.from.x;
        EXPECT_EQ(chopper->steeringMark.layer, LayerOverlay);
#endif
        battle->End();
    }
}

// A column of eleven tanks, the highest first in the list, beside the helicopter: each detour
// point is blocked by another tank of the column, until the planner gives up after ten levels and
// keeps the helicopter where it is, firing nothing. With one tank fewer it ends a level sooner,
// blocked both ways beside the column, and climbs 10 px, firing at what is in the way.
TEST_F(cSteeringTest, AfterTenLevelsOfDetoursTheWaypointIsTheHelicoptersOwnPosition) {
    for (int tanks : {11, 10}) {
        StartDemo();
        for (int k = tanks - 1; k >= 0; --k) {
            cTank* tank = Add(1, new cTank(0.0f, 1), 1000.0f);
            tank->SetPosition(tank->position.x, 150.0f - 40.0f * static_cast<float>(k));
        }
        cVector2 from(800.0f, 157.0f), goal(1300.0f, 157.0f);
        cCPUChopper* chopper = CentredAt(from);
        cVector2 waypoint = probe.PlanPath(*chopper, from, goal, 0);
        EXPECT_EQ(waypoint.x, from.x) << tanks;
        EXPECT_EQ(waypoint.y, tanks == 11 ? from.y : from.y - 10.0f) << tanks;
        EXPECT_EQ(chopper->ammo, tanks == 11 ? 100 : 99) << tanks;
        if (tanks == 11) {
            // No motion from the direction: only the lift-off or the sinking could move it.
            EXPECT_FALSE(probe.FlyTo(*chopper, goal, 10.0f, 50.0f, kCentre, kKeepHeight, FaceTravel));
            EXPECT_EQ(chopper->velocity.x, 0.0f);
            EXPECT_EQ(chopper->velocity.y, 0.0f);
            EXPECT_EQ(chopper->ammo, 100);
        }
        battle->End();
    }
}

// Modes 0 and 1 pick the look within the slow distance, even while the helicopter still drifts
// the other way; farther out, and always in mode 2, it looks the way it flies. No turn while it
// hangs still sideways or is turning already.
TEST_F(cSteeringTest, ItFacesTheChosenWayNearThePointAndTheWayItFliesElsewhere) {
    struct Case {
        int team, mode, facing;
        float dx;
        bool turns;
    } cases[] = {
        {0, FaceAheadNear, FacingBack, 20.0f, true},  {0, FaceAheadNear, FacingBack, -20.0f, true},
        {0, FaceAheadNear, FacingAhead, -20.0f, false}, {0, FaceBackNear, FacingAhead, 20.0f, true},
        {0, FaceBackNear, FacingBack, -20.0f, false}, {0, FaceAheadNear, FacingAhead, -200.0f, true},
        {0, FaceTravel, FacingAhead, -20.0f, true},   {0, FaceTravel, FacingBack, 20.0f, true},
        {0, FaceTravel, FacingBack, 5.0f, false},     {1, FaceAheadNear, FacingBack, 20.0f, true},
        {1, FaceTravel, FacingAhead, 20.0f, true},    {1, FaceTravel, FacingAhead, -20.0f, false},
    };
    StartDemo();
    for (const Case& c : cases) {
        cCPUChopper* chopper = CPU(c.team);
        Hover(chopper, 1000.0f, 100.0f);
        chopper->facing = c.facing;
        chopper->turning = false;
        cVector2 point = Centre(*chopper) + cVector2(c.dx, 0.0f);
        probe.FlyTo(*chopper, point, 10.0f, 50.0f, kCentre, kKeepHeight, c.mode);
        EXPECT_EQ(chopper->turning, c.turns) << c.team << " " << c.mode << " " << c.facing << " " << c.dx;
        if (!c.turns) continue;
        EXPECT_NE(chopper->targetFacing, c.facing) << c.team << " " << c.mode << " " << c.dx;
        // A second frame in the middle of the turn leaves it running as it is.
        chopper->turnTimer = 100;
        int target = chopper->targetFacing;
        probe.FlyTo(*chopper, point, 10.0f, 50.0f, kCentre, kKeepHeight, c.mode);
        EXPECT_EQ(chopper->targetFacing, target);
        EXPECT_EQ(chopper->turnTimer, 100);
    }
}
