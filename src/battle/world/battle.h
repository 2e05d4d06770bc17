// The running battle, reachable from everything in it through its instance accessor.
#ifndef ROTORFRONT_BATTLE_WORLD_BATTLE_H
#define ROTORFRONT_BATTLE_WORLD_BATTLE_H

#include <SDL.h>

#include "battle/world/map.h"
#include "frame/label.h"
#include "frame/vector2.h"

// Until the battlefield exists, a started battle has no teams and leaves on its first update.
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
    float GetCameraX(SDL_Surface* screen);
    float GetCameraY(SDL_Surface* screen);
    cMap& GetMap() { return map; }
    // Where effects are heard from: the user side's helicopter once there is one.
    cVector2 GetListenerPosition() const;

    bool active;
    int userTeam;
    cMap map;
    bool cameraLocked;
    float cameraX;
    float cameraY;
    cLabel messageLabel;
    int messageTime;
    bool messageTimed;

private:
    cBattle(const cBattle&) = delete;
    cBattle& operator=(const cBattle&) = delete;
};

#endif
