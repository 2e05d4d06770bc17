#include "battle/world/pause_menu.h"

#include "frame/flow_code.h"

// SKELETON
cPauseMenu::cPauseMenu() : items{{0.0f, 0.0f, LayerOverlay}, {0.0f, 0.0f, LayerOverlay}}, selection(0), repeatTimer(0) {}
cPauseMenu::~cPauseMenu() { Hide(); }
void cPauseMenu::Init() {}
void cPauseMenu::SetVisible(bool) {}
void cPauseMenu::Hide() {}
int cPauseMenu::Update(int) { return FlowNone; }
int cPauseMenu::Select(int) { return FlowNone; }
void cPauseMenu::MoveUp() {}
void cPauseMenu::MoveDown() {}
