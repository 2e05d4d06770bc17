// The game options the next battle reads: map, difficulty, starting lives, shrapnel and the
// player's team, written straight into the settings.
#ifndef ROTORFRONT_FRONTEND_OPTIONS_SCREEN_H
#define ROTORFRONT_FRONTEND_OPTIONS_SCREEN_H

#include "frame/label.h"
#include "frontend/frontend_screen.h"

class cOptionsScreen : public cFrontendScreen {
public:
    static constexpr int ItemCount = 6;
    enum Item { ItemMap = 0, ItemDifficulty, ItemStartLives, ItemShrapnel, ItemUserTeam, ItemBack };

    cOptionsScreen();
    ~cOptionsScreen() override;
    int Update(int dt) override;
    void SetVisible(bool visible) override;
    int GetScreenId() const override;
    int Activate(int item) override;
    int Adjust(int item, int step) override;
    int Back() override;

    // Rebuilds every text from the settings and centres every item again.
    void RefreshTexts();

    cLabel items[ItemCount];
};

#endif
