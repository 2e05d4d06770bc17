// RESUME and QUIT TO MENU, shown in the middle of the screen while the battle is paused.
#ifndef ROTORFRONT_BATTLE_WORLD_PAUSE_MENU_H
#define ROTORFRONT_BATTLE_WORLD_PAUSE_MENU_H

#include "frame/input.h"
#include "frame/label.h"

class cPauseMenu {
public:
    cPauseMenu();
    ~cPauseMenu();

    void Init();
    void SetVisible(bool visible);
    void Hide();
    int Update(int dt);
    int Select(int item);
    void MoveUp();
    void MoveDown();

    cLabel items[2];
    int selection;
    cRepeatTimer repeatTimer;  // until up and down are read again
};

#endif
