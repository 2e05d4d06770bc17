#include "battle/forces/cpu/cpu_priority.h"

#include "battle/forces/cpu/cpu_chopper.h"
#include "battle/forces/team.h"
#include "battle/world/battle.h"
#include "battle/world/map_object.h"
#include "frame/numeric.h"

namespace {

const float kSlowFactor = 0.5f;  // within the slow distance
const float kEaseFactor = 0.95f;  // just beyond it
const float kEaseReach = 1.1f;    // times the slow distance
const float kSink = 0.2f;         // stick units: 0.04 px/ms
const float kLift = -0.2f;

cVector2 HalfSize(const cRenderable& r) {
    return cVector2(0.5f * static_cast<float>(r.GetWidth()), 0.5f * static_cast<float>(r.GetHeight()));
}

void Mark(cCPUChopper& chopper, int frame) {
#ifdef ROTORFRONT_DIAG
    chopper.steeringMark.frame = frame;
#else
    (void)chopper;
    (void)frame;
#endif
}

// Keeps `object` when the segment crosses its grown box and its nearer side is nearer than `best`.
void Consider(const cCPUChopper& chopper, cRenderable& object, const cVector2& from, const cVector2& to,
              float margin, const cSegmentReach& reach, float& best, cRenderable*& result) {
    if (object.BeyondReach(reach) || !object.SegmentHitsBox(from, to, margin)) return;
    float c = CentreOffsetX(chopper, object);
    float d = Min(Abs(c), Abs(c + static_cast<float>(object.GetWidth())));
    if (d < best) {
        result = &object;
        best = d;
    }
}

}  // namespace

bool cCPUPriority::FlyToObject(cCPUChopper& chopper, const cRenderable& object, const cVector2& offset, float arrive,
                               float slow, Anchor centre, Descent descend, int mode) {
    cVector2 destination = object.position + offset;
    if (centre == CentreToCentre) destination += HalfSize(object);
    return FlyTo(chopper, destination, arrive, slow, centre, descend, mode);
}

bool cCPUPriority::FlyTo(cCPUChopper& chopper, const cVector2& destination, float arrive, float slow, Anchor centre,
                         Descent descend, int mode) {
    cVector2 from = chopper.position;
    if (centre == CentreToCentre) from += HalfSize(chopper);
    cVector2 waypoint = PlanPath(chopper, from, destination, 0);
#ifdef ROTORFRONT_DIAG
    chopper.steeringMark.SetPosition(waypoint);
#endif
    cVector2 v = (waypoint - from).Normalized();
    float dx = Abs(destination.x - from.x);
    if (dx < arrive)
        v.x = 0.0f;
    else if (dx <= slow)
        v.x *= kSlowFactor;
    else if (dx < kEaseReach * slow)
        v.x *= kEaseFactor;
    // Off the ground and the pad first: the flight rules allow no sideways motion on them.
    if (dx < arrive && descend == Descend)
        v.y = kSink;
    else if (dx > arrive && (chopper.IsOnGround() || chopper.IsOverPad()))
        v.y = kLift;
    bool arrived = dx <= arrive;
    chopper.SetVelocity(v);
    if (chopper.turning) return arrived;
    if (mode != FaceTravel && dx < slow) {
        if (chopper.facing != mode) chopper.TurnAround();
    } else {
        // No turn while it hangs still sideways.
        float w = NegIf(chopper.team, v.x);
        if ((w > 0.0f && chopper.facing == FacingBack) || (w < 0.0f && chopper.facing == FacingAhead))
            chopper.TurnAround();
    }
    return arrived;
}

// Tries the straight way, then a point over the obstacle's far edge, then one over its near edge;
// a point blocked by something else is planned toward in turn. Blocked both ways by the same
// obstacle, the helicopter steps back when it is over or under it, and otherwise climbs, firing.
cVector2 cCPUPriority::PlanPath(cCPUChopper& chopper, const cVector2& from, const cVector2& to, int depth) {
    if (depth >= MaxDepth) return from;
    cRenderable* obstacle = FindObstacle(chopper, from, to);
    if (!obstacle) {
        Mark(chopper, MarkStraight);
        return to;
    }
    float left = obstacle->position.x, right = left + static_cast<float>(obstacle->GetWidth());
    bool goalRight = to.x - from.x > 0.0f;
    float nearX = goalRight ? left : right, farX = goalRight ? right : left;
    float back = goalRight ? -1.0f : 1.0f;
    float overY = obstacle->position.y - DetourHeight;

    cVector2 overFar(farX, overY);
    cRenderable* second = FindObstacle(chopper, from, overFar);
    if (!second) {
        Mark(chopper, MarkFarEdge);
        return overFar;
    }
    if (second != obstacle) return PlanPath(chopper, from, overFar, depth + 1);

    cVector2 overNear(nearX, overY);
    cRenderable* third = FindObstacle(chopper, from, overNear);
    if (!third) {
        Mark(chopper, MarkNearEdge);
        return overNear;
    }
    if (third != obstacle) return PlanPath(chopper, from, overNear, depth + 1);

    if (left - SpanWidening <= from.x && from.x <= right + SpanWidening)
        return PlanPath(chopper, from, cVector2(from.x + SideStep * back, from.y), depth + 1);
    chopper.FireGun();
    return cVector2(from.x, from.y - ClimbStep);
}

// Enemy soldiers and engineers are never in the way: the helicopter flies into them.
cRenderable* cCPUPriority::FindObstacle(cCPUChopper& chopper, const cVector2& from, const cVector2& to) {
    float best = SearchLimit;
    cRenderable* result = nullptr;
    float margin = static_cast<float>(Max(chopper.GetWidth(), chopper.GetHeight())) * 0.5f;
    cSegmentReach reach(from, to, margin);
    cBattle* battle = cBattle::Instance();
    if (cTeam* enemy = battle->GetTeam(OtherTeam(chopper.team))) {
        for (cUnit* unit : enemy->units) {
            if (!unit->visible || IsSoldier(*unit)) continue;
            Consider(chopper, *unit, from, to, margin, reach, best, result);
        }
    }
    for (cMapObject* object : battle->GetMap().objects) {
        if (object->CollidesWithChopper(chopper.team)) Consider(chopper, *object, from, to, margin, reach, best, result);
    }
    return result;
}
