/*
 * Draws the head-up display: a fuel-gauge strip plus five text labels for cash, lives, bombs,
 * rockets and ammo. Init creates the strip and places the labels. Update rewrites the label text
 * every frame from the user's team and helicopter. Draw repaints the gauge and copies it onto the
 * target surface. Release frees the strip and hides the labels.
 */
#include "battle/world/player_status.h"

#include <cstdio>

#include "battle/forces/chopper.h"
#include "battle/forces/user_team.h"
#include "battle/world/battle.h"
#include "battle/world/panel_surface.h"
#include "frame/pixel_fill.h"
#include "frame/settings.h"

namespace {

const int kGaugeHeight = 4;
const int kGaugeY = 10;
const float kFullTank = 500.0f;

cChopper* UserChopper() {
    cBattle* battle = cBattle::Instance();
    cTeam* team = battle->GetTeam(battle->userTeam);
    return team ? team->chopper : nullptr;
}

void ShowNumber(cLabel& label, const char* format, int value) {
    // snprintf cuts the text to 99 characters and always ends it with a null.
    char text[100];
    std::snprintf(text, sizeof text, format, value);
    label.SetText(text);
}

}  // namespace

cPlayerStatus::cPlayerStatus()
    : cRenderable(LayerOverlay, static_cast<cImageGroup*>(nullptr), 0.0f, 0.0f, 0), fuelBar(nullptr), fuelBarRect(),
      livesLabel(0.0f, 0.0f, LayerOverlay), bombsLabel(0.0f, 0.0f, LayerOverlay), rocketsLabel(0.0f, 0.0f, LayerOverlay),
      ammoLabel(0.0f, 0.0f, LayerOverlay), cashLabel(0.0f, 0.0f, LayerOverlay) {}

cPlayerStatus::~cPlayerStatus() { Release(); }

void cPlayerStatus::Init() {
    fuelBar = CreatePanelSurface(kGaugeHeight, fuelBarRect);
    // The labels on the second row are spaced a quarter of the strip apart. On a 320-pixel strip,
    // lives sit at 0, bombs at 80, rockets at 160 and ammo at 240.
    float q = static_cast<float>(fuelBarRect.w) * 0.25f;
    // In demo mode the labels stay hidden, and Update leaves them untouched.
    bool show = cSettings::Instance()->demoMode == 0;
    struct Place {
        cLabel& label;
        float x, y;
    } places[] = {{cashLabel, 0.0f, 21.0f}, {livesLabel, 0.0f, 15.0f}, {bombsLabel, q, 15.0f},
                  {rocketsLabel, q + q, 15.0f}, {ammoLabel, q * 3.0f, 15.0f}};
    for (Place& p : places) {
        p.label.SetPosition(p.x, p.y);
        p.label.visible = show;
    }
}

void cPlayerStatus::Release() {
    // Setting the pointer to null lets Release run again from the destructor without freeing the
    // surface twice.
    if (fuelBar) {
        SDL_FreeSurface(fuelBar);
        fuelBar = nullptr;
    }
    livesLabel.visible = bombsLabel.visible = rocketsLabel.visible = ammoLabel.visible = cashLabel.visible = false;
}

int cPlayerStatus::Update(int) {
    if (cSettings::Instance()->demoMode != 0) return 0;
    cBattle* battle = cBattle::Instance();
    cTeam* team = battle->GetTeam(battle->userTeam);
    // With no team or no helicopter, the labels keep the text from the last frame.
    if (!team || !team->chopper) return 0;
    const cChopper& chopper = *team->chopper;
    ShowNumber(cashLabel, CashFormat, team->cash);
    // Only the user's side counts lives; a computer side in its place shows none.
    const cUserTeam* user = dynamic_cast<const cUserTeam*>(team);
    ShowNumber(livesLabel, LivesFormat, user ? user->lives : 0);
    ShowNumber(bombsLabel, BombsFormat, chopper.bombs);
    ShowNumber(rocketsLabel, RocketsFormat, chopper.rockets);
    ShowNumber(ammoLabel, AmmoFormat, chopper.ammo);
    return 0;
}

// The camera arguments are ignored, so the gauge always sits at the same place on the screen.
void cPlayerStatus::Draw(float, float, SDL_Surface* dst) {
    cChopper* chopper = UserChopper();
    if (!fuelBar || !chopper) return;
    SDL_FillRect(fuelBar, &fuelBarRect, SDL_MapRGB(fuelBar->format, 0, 0, 0));
    SDL_Rect filled = fuelBarRect;
    filled.w = static_cast<Uint16>(FuelGaugeLength(chopper->fuel, fuelBarRect.w));
    // The colour shows IsFullyStocked, not the fuel level: a full tank still shows red if the
    // helicopter is not fully stocked.
    Uint32 colour = chopper->IsFullyStocked() ? SDL_MapRGB(fuelBar->format, 0, 198, 0)
                                              : SDL_MapRGB(fuelBar->format, 198, 0, 0);
    SDL_FillRect(fuelBar, &filled, colour);
    SDL_Rect from = fuelBarRect;
    SDL_Rect to = {0, static_cast<Sint16>(kGaugeY), fuelBarRect.w, fuelBarRect.h};
    BlitOnto(fuelBar, &from, dst, &to);
}

int FuelGaugeLength(float fuel, int gaugeWidth) {
    // For example, on a 320-pixel gauge, fuel 250 gives 160, fuel 600 gives 384 and is capped at
    // 320, and fuel 1 gives 0.64, which rounds down to 0.
    float length = fuel / kFullTank * static_cast<float>(gaugeWidth);
    // Negative fuel would otherwise wrap the 16-bit width into a full bar, and a NaN has no length.
    if (!(length > 0.0f)) return 0;
    if (length >= static_cast<float>(gaugeWidth)) return gaugeWidth;
    return static_cast<int>(length);
}
