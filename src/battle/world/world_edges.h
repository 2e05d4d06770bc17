// The running battle's horizontal limits, for code outside the battle that only needs those.
#ifndef ROTORFRONT_BATTLE_WORLD_WORLD_EDGES_H
#define ROTORFRONT_BATTLE_WORLD_WORLD_EDGES_H

void GetWorldEdges(int& left, int& right);

#endif
