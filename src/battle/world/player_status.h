// The head-up display: the fuel gauge under the minimap and the user's cash, lives and stocks.
#ifndef ROTORFRONT_BATTLE_WORLD_PLAYER_STATUS_H
#define ROTORFRONT_BATTLE_WORLD_PLAYER_STATUS_H

#include "frame/label.h"
#include "frame/renderable.h"

class cPlayerStatus : public cRenderable {
public:
    cPlayerStatus();
    ~cPlayerStatus() override;

    void Init();
    void Release();
    int Update(int dt) override;
    void Draw(float camX, float camY, SDL_Surface* dst) override;

    SDL_Surface* fuelBar;  // owned; null outside battles
    SDL_Rect fuelBarRect;
    cLabel livesLabel;
    cLabel bombsLabel;
    cLabel rocketsLabel;
    cLabel ammoLabel;
    cLabel cashLabel;
};

// The width of the gauge's filled part for a fuel level, kept within 0 and the gauge's width.
int FuelGaugeLength(float fuel, int gaugeWidth);

#endif
