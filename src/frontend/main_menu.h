// The first screen: start a battle or the demonstration, open the other screens, or quit,
// under the logo and three lines of text that stay drawn under the other screens too.
#ifndef ROTORFRONT_FRONTEND_MAIN_MENU_H
#define ROTORFRONT_FRONTEND_MAIN_MENU_H

#include "frame/label.h"
#include "frame/renderable.h"
#include "frontend/frontend_screen.h"

class cMainMenu : public cFrontendScreen {
public:
    static constexpr int ItemCount = 5;

    cMainMenu();
    ~cMainMenu() override;
    int GetScreenId() const override;
    int Activate(int item) override;

    // Showing and hiding the screen touches only the items: the logo and the bottom lines stay
    // up under the other screens. Declared in the order they are built; members die in reverse,
    // logo first.
    cLabel items[ItemCount];
    cLabel versionLabel;
    cLabel creditLabel;
    cLabel contactLabel;
    cRenderable logo;
};

#endif
