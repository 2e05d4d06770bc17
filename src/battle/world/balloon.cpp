#include "battle/world/balloon.h"

// SKELETON
cBalloon::cBalloon(float x, float y, int team_)
    : cMapObject(LayerBuildings, x, y, ImageBalloon, 0), driftTimer(0), string(nullptr) {
    team = team_;
}
cBalloon::~cBalloon() {}
int cBalloon::Update(int) { return 0; }
void cBalloon::OnDestroyed() { OnStringDestroyed(); }
void cBalloon::AttachString(cBalloonString* s) { string = s; }
void cBalloon::OnStringDestroyed() { string = nullptr; }

cBalloonString::cBalloonString(int team_, cMapObject* anchor_, cBalloon* balloon_)
    : cMapObject(LayerBuildings, 0.0f, 0.0f, ImageBunker, 0), balloon(balloon_), anchor(anchor_) {
    team = team_;
}
cBalloonString::~cBalloonString() {}
void cBalloonString::Draw(float, float, SDL_Surface*) {}
int cBalloonString::Update(int) { return 0; }
int cBalloonString::GetHeight() const { return 0; }
bool cBalloonString::IsOpaqueAt(int, int) const { return false; }
void cBalloonString::SetTeam(int newTeam) { team = newTeam; }
void cBalloonString::Detach() { balloon = nullptr; anchor = nullptr; }
