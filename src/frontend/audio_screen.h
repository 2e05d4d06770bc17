// The music and effect volumes, which take effect at once.
#ifndef ROTORFRONT_FRONTEND_AUDIO_SCREEN_H
#define ROTORFRONT_FRONTEND_AUDIO_SCREEN_H

#include "frame/label.h"
#include "frontend/frontend_screen.h"

class cAudioScreen : public cSubScreen {
public:
    static constexpr int ItemCount = 3;
    enum Item { ItemMusicVolume = 0, ItemSfxVolume, ItemBack };

    cAudioScreen();
    ~cAudioScreen() override;
    int GetScreenId() const override;
    int Adjust(int item, int step) override;

    // Rebuilds both level texts from the settings and centres every item again. The pad's
    // global volume buttons do not call it, so the texts may lag until the next change here.
    void RefreshTexts();

    cLabel items[ItemCount];
};

#endif
