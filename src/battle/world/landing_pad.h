// A side's base: its helicopter lands, refuels and rearms here, and the pad fires homing missiles
// at the enemy helicopter when it comes close.
#ifndef ROTORFRONT_BATTLE_WORLD_LANDING_PAD_H
#define ROTORFRONT_BATTLE_WORLD_LANDING_PAD_H

#include "battle/world/map_object.h"

class cLandingPad : public cMapObject {
public:
    explicit cLandingPad(int team);
    ~cLandingPad() override;

    int Update(int dt) override;
    MapObjectType GetType() const override { return MapObjectLandingPad; }

    int animTimer;
    int fireTimer;
    bool occupied;  // written by the helicopter
    bool disabled;  // written by the side's defeat
};

#endif
