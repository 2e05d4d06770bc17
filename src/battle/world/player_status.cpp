#include "battle/world/player_status.h"

// SKELETON
cPlayerStatus::cPlayerStatus()
    : cRenderable(LayerOverlay, static_cast<cImageGroup*>(nullptr), 0.0f, 0.0f, 0), fuelBar(nullptr), fuelBarRect(),
      livesLabel(0.0f, 0.0f, LayerOverlay), bombsLabel(0.0f, 0.0f, LayerOverlay), rocketsLabel(0.0f, 0.0f, LayerOverlay),
      ammoLabel(0.0f, 0.0f, LayerOverlay), cashLabel(0.0f, 0.0f, LayerOverlay) {}
cPlayerStatus::~cPlayerStatus() { Release(); }
void cPlayerStatus::Init() {}
void cPlayerStatus::Release() {}
int cPlayerStatus::Update(int) { return 0; }
void cPlayerStatus::Draw(float, float, SDL_Surface*) {}
int FuelGaugeLength(float, int) { return 0; }
