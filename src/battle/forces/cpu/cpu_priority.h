// The base of the computer helicopter's behaviours, and the one way they all fly: toward a point
// or an object for one frame, around obstacles, slowing near the point, optionally sinking onto
// it, and facing the way it flies or a chosen way near the point. Arrival and slowing are judged
// on the horizontal distance alone; the vertical motion follows the direction to the waypoint.
#ifndef ROTORFRONT_BATTLE_FORCES_CPU_CPU_PRIORITY_H
#define ROTORFRONT_BATTLE_FORCES_CPU_CPU_PRIORITY_H

#include "frame/renderable.h"
#include "frame/vector2.h"

class cCPUChopper;
class cRenderable;

enum FacingMode {
    FaceAheadNear = 0,  // within the slow distance look toward the enemy end, else the way it flies
    FaceBackNear = 1,   // within the slow distance look toward the own end, else the way it flies
    FaceTravel = 2,     // always look the way it flies
};

// The steering mark's frames in the diagnostic build: which waypoint the planner found clear.
enum SteeringMarkFrame {
    MarkStraight = 0,  // the straight segment to the goal
    MarkFarEdge = 1,   // the point over the obstacle's far edge
    MarkNearEdge = 2,  // the point over its near edge
};

class cCPUPriority {
public:
    // The centre and descend flags of FlyTo and FlyToObject, each of its own type, so that a
    // behaviour's call says how it flies and neither fits the other's place.
    enum Anchor : bool { CornerToCorner = false, CentreToCentre = true };
    enum Descent : bool { KeepHeight = false, Descend = true };

    static constexpr int MaxDepth = 10;
    static constexpr float DetourHeight = 30.0f;  // above the obstacle's top
    static constexpr float SpanWidening = 5.0f;
    static constexpr float SideStep = 10.0f;
    static constexpr float ClimbStep = 10.0f;
    static constexpr float SearchLimit = 250.0f;

    virtual ~cCPUPriority() {}
    virtual void Execute(cCPUChopper& chopper, int dt) = 0;
    virtual float Evaluate(cCPUChopper& chopper) = 0;
    virtual void Begin(cCPUChopper& chopper) = 0;
    virtual void End(cCPUChopper& chopper) = 0;
    // One frame of flight; true when the helicopter is within `arrive` of the destination
    // horizontally. With `centre` the helicopter's centre flies there, else its corner.
    virtual bool FlyTo(cCPUChopper& chopper, const cVector2& destination, float arrive, float slow, Anchor centre,
                       Descent descend, int mode);
    // The same toward `object` + `offset`; with `centre` the offset is taken from its centre.
    virtual bool FlyToObject(cCPUChopper& chopper, const cRenderable& object, const cVector2& offset, float arrive,
                             float slow, Anchor centre, Descent descend, int mode);

    // The next point to fly to on the way to `to`; may fire the gun at what blocks a climb.
    cVector2 PlanPath(cCPUChopper& chopper, const cVector2& from, const cVector2& to, int depth);
    // The obstacle on the segment whose nearer side is horizontally nearest the helicopter, if
    // it is nearer than the search limit: enemy vehicles, then map objects that crash it.
    cRenderable* FindObstacle(cCPUChopper& chopper, const cVector2& from, const cVector2& to);

protected:
    // The entry of `list` that `keep` accepts whose centre is nearest `from`'s, or null; of two
    // as near, the earlier.
    template <class List, class Keep>
    static typename List::value_type Nearest(const cRenderable& from, const List& list, Keep keep) {
        typename List::value_type nearest = nullptr;
        float best = 0.0f;
        for (typename List::value_type entry : list) {
            if (!keep(*entry)) continue;
            float d = CentreDistanceSquared(from, *entry);
            if (!nearest || d < best) {
                nearest = entry;
                best = d;
            }
        }
        return nearest;
    }
};

#endif
