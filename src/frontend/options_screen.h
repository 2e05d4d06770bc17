// The game options the next battle reads: map, difficulty, starting lives, shrapnel and the
// player's team, written straight into the settings.
#ifndef ROTORFRONT_FRONTEND_OPTIONS_SCREEN_H
#define ROTORFRONT_FRONTEND_OPTIONS_SCREEN_H

#include "frame/label.h"
#include "frontend/frontend_screen.h"

class cOptionsScreen : public cSubScreen {
public:
    static constexpr int ItemCount = 6;
    enum Item { ItemMap = 0, ItemDifficulty, ItemStartLives, ItemShrapnel, ItemUserTeam, ItemBack };

    cOptionsScreen();
    ~cOptionsScreen() override;
    int GetScreenId() const override;
    int Adjust(int item, int step) override;

    // Rebuilds every text from the settings and centres every item again.
    void RefreshTexts();

    cLabel items[ItemCount];
};

#endif
