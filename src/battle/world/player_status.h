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

    // What each line prints, its figure in place of the %d; whatever reads the display back (the
    // battle runner's scripted players) reads it by these.
    static constexpr const char* CashFormat = "CASH: $%d";
    static constexpr const char* LivesFormat = "LIVES: %d";
    static constexpr const char* BombsFormat = "BOMBS: %d";
    static constexpr const char* RocketsFormat = "ROCKETS: %d";
    static constexpr const char* AmmoFormat = "AMMO: %d";
};

// The width of the gauge's filled part for a fuel level, kept within 0 and the gauge's width.
int FuelGaugeLength(float fuel, int gaugeWidth);

#endif
