// An anti-aircraft gun placed by the map: it fires aimed bullets at the enemy helicopter, is
// wrecked by enemy tanks and engineers, and rebuilt by any engineer for his own side.
#ifndef ROTORFRONT_BATTLE_WORLD_MAP_GUN_H
#define ROTORFRONT_BATTLE_WORLD_MAP_GUN_H

#include "battle/world/map_object.h"

class cMapGun : public cMapObject {
public:
    cMapGun(float centreX, int hitPoints, int team);
    ~cMapGun() override;

    int Update(int dt) override;
    MapObjectType GetType() const override { return MapObjectMapGun; }
    int GetIncome() const override { return -2; }

    int fireTimer;
    int maxHitPoints;

private:
    // A new gun's damage model, which a rebuild restores.
    void ResetDamageModel();
};

#endif
