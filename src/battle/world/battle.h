// The running battle: the map, the projectiles, the effects, the pause menu, both sides, the
// camera and the message line. Reachable from everything in it through its instance accessor.
#ifndef ROTORFRONT_BATTLE_WORLD_BATTLE_H
#define ROTORFRONT_BATTLE_WORLD_BATTLE_H

#include <SDL.h>

#include "battle/world/effect_list.h"
#include "battle/world/map.h"
#include "battle/world/pause_menu.h"
#include "battle/world/projectile_list.h"
#include "frame/input.h"
#include "frame/label.h"
#include "frame/vector2.h"

class cRenderable;
class cTeam;

class cBattle {
public:
    cBattle();
    ~cBattle();

    static cBattle* Instance();

    int Start();
    int Update(int dt);
    void End();
    void ShowMessage(const char* text, bool timed, int ms);
    void HideMessage();
    void SetPaused(bool paused);
    float GetCameraX(SDL_Surface* screen);
    float GetCameraY(SDL_Surface* screen);
    void FocusCameraOnEnemyBase(int team);

    cTeam* GetTeam(int index) { return teams[index]; }
    // A side's helicopter, null while the side is not there: for the world's objects, which aim
    // at it or mark it and need nothing else of the side.
    cRenderable* GetChopper(int index) const;
    cMap& GetMap() { return map; }
    cProjectiles& GetProjectiles() { return projectiles; }
    cEffects& GetEffects() { return effects; }
    // Where effects are heard from: the user side's helicopter while a battle runs.
    cVector2 GetListenerPosition() const;

    bool active;
    cPauseMenu pauseMenu;
    cPressLatch pauseButtonLatch;
    bool paused;
    int userTeam;
    cTeam* teams[2];
    cMap map;
    cProjectiles projectiles;
    cEffects effects;
    bool cameraLocked;
    bool leaveWhenUnlocked;
    int lockTime;
    bool outcomeDecided;
    float cameraX;
    float cameraY;
    cLabel messageLabel;
    int messageTime;
    bool messageTimed;

private:
    cBattle(const cBattle&) = delete;
    cBattle& operator=(const cBattle&) = delete;

    // The win or lose sequence, for the user's side.
    void Outcome(bool userWins);
    // The view's left edge that follows the user side's helicopter.
    float FollowUserChopper(int screenWidth) const;
};

#endif
