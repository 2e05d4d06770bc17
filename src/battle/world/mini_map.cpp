/*
 * Draws the battlefield in miniature. Each Draw clears the strip, then scales map objects, ground
 * units, helicopters and missiles onto it through MiniMapCell. It adds a white bottom line and
 * copies the clearRect area to the destination's top-left. The strip exists only between Init and
 * Release, and Draw does nothing without it.
 */
#include "battle/world/mini_map.h"

#include "battle/forces/team.h"
#include "battle/world/battle.h"
#include "battle/world/map_object.h"
#include "battle/world/panel_surface.h"
#include "battle/world/projectile.h"
#include "frame/float_bits.h"
#include "frame/numeric.h"
#include "frame/pixel_fill.h"

namespace {

// The strip's scale, worked out once per draw.
struct cScale {
    cScale(SDL_Surface* s, int mapWidth)
        : strip(s), width(IntToFloat(mapWidth)), across(IntToFloat(s->w)), down(IntToFloat(s->h)) {}

    // Fills a w x h marker whose top-left is at the strip point of world (x, y) raised by rise.
    // Points that fall off the strip are dropped here, before the 16-bit rectangle could wrap
    // them back onto it.
    void Mark(float x, float y, int w, int h, int rise, Uint32 colour) const {
        int column = 0, row = 0;
        if (!MiniMapCell(x, y, width, across, down, column, row)) return;
        // For example, on a 320-pixel strip over a 3200-wide map, x 1600 gives column 160. A 3x3
        // tank standing there gets its top row three rows above the point's row.
        SDL_Rect r = {static_cast<Sint16>(column), static_cast<Sint16>(row - rise), static_cast<Uint16>(w),
                      static_cast<Uint16>(h)};
        FillRect(strip, r, colour);
    }
    // A marker standing on the point: its bottom row is the row above it.
    void Stand(float x, float y, int w, int h, Uint32 colour) const { Mark(x, y, w, h, h, colour); }

    SDL_Surface* strip;
    float width;         // of the map, between its edges
    float across, down;  // the strip's size
};

}  // namespace

void MiniMapUnitSize(int type, int& w, int& h) {
    switch (type) {
    case UnitTank: w = 3, h = 3; break;
    case UnitTruck: w = 3, h = 2; break;
    case UnitVan: w = 2, h = 3; break;
    case UnitInfantry:
    case UnitEngineer: w = 1, h = 3; break;
    default: w = 1, h = 1; break;
    }
}

bool MiniMapObjectSize(const cMapObject& object, int& w, int& h) {
    switch (object.GetType()) {
    case MapObjectBunker:
    // A destroyed bunker or gun shrinks to a one-row stub, so a wreck reads apart from a standing
    // one.
    case MapObjectSuperBunker: w = 4, h = object.destroyed ? 1 : 3; return true;
    case MapObjectMapGun: w = 1, h = object.destroyed ? 1 : 3; return true;
    case MapObjectBalloon: w = 2, h = 2; return true;
    // Ground, landing pads and balloon strings are left off the strip.
    default: return false;
    }
}

cMiniMap::cMiniMap()
    : cRenderable(LayerOverlay, static_cast<cImageGroup*>(nullptr), 0.0f, 0.0f, 0), strip(nullptr), clearRect() {}

cMiniMap::~cMiniMap() { Release(); }

void cMiniMap::Init() { strip = CreatePanelSurface(MiniMapStripHeight, clearRect); }

void cMiniMap::Release() {
    if (strip) {
        // The pointer is nulled so that a second Release, such as the destructor's after Unload,
        // does nothing.
        SDL_FreeSurface(strip);
        strip = nullptr;
    }
}

void cMiniMap::Draw(float, float, SDL_Surface* dst) {
    if (!strip) return;
    ClearSurface(strip);
    cBattle* battle = cBattle::Instance();
    const cMap& map = battle->GetMap();
    SDL_PixelFormat* f = strip->format;
    const Uint32 teamColour[3] = {SDL_MapRGB(f, 0, 255, 0), SDL_MapRGB(f, 0, 0, 255), SDL_MapRGB(f, 125, 125, 125)};
    const Uint32 grey = teamColour[NeutralTeam];
    const Uint32 bunkerColour = SDL_MapRGB(f, 168, 115, 0);
    const Uint32 white = SDL_MapRGB(f, 255, 255, 255);
    const Uint32 red = SDL_MapRGB(f, 255, 0, 0);
    int width = map.rightEdge - map.leftEdge;
    // A map without width has no scale: only the bottom line shows.
    if (width > 0) {
        cScale scale(strip, width);
        for (const cMapObject* o : map.objects) {
            int w = 0, h = 0;
            if (!o->visible || !MiniMapObjectSize(*o, w, h)) continue;
            Uint32 colour = white;  // a balloon
            int type = o->GetType();
            if (type == MapObjectBunker || type == MapObjectSuperBunker)
                colour = bunkerColour;
            else if (type == MapObjectMapGun)
                colour = !o->destroyed && (o->team == 0 || o->team == 1) ? teamColour[o->team] : grey;
            scale.Stand(o->position.x, o->position.y, w, h, colour);
        }
        for (int t = 0; t < 2; ++t) {
            const cTeam* team = battle->GetTeam(t);
            if (!team) continue;
            for (const cUnit* u : team->units) {
                if (!u->visible) continue;
                int w = 1, h = 1;
                MiniMapUnitSize(u->GetType(), w, h);
                scale.Stand(u->position.x, u->position.y - IntToFloat(u->GetHeight()), w, h, teamColour[t]);
            }
            const cRenderable* c = battle->GetChopper(t);
            // Helicopters use Mark with no rise, so their marker hangs down from the point instead
            // of standing on it.
            if (c)
                scale.Mark(c->position.x, c->position.y - IntToFloat(c->GetHeight()), MiniMapChopperWidth,
                           MiniMapChopperHeight, 0, teamColour[t]);
        }
        for (const cProjectile* p : battle->GetProjectiles().list) {
            // Only missiles are shown among projectiles.
            if (p->visible && p->GetType() == ProjectileMissile) scale.Stand(p->position.x, p->position.y, 1, 1, red);
        }
    }
    // The line is drawn last, even on a map without width, so no marker covers it.
    SDL_Rect line = {0, static_cast<Sint16>(strip->h - 1), static_cast<Uint16>(strip->w), 1};
    FillRect(strip, line, white);
    SDL_Rect from = clearRect;
    SDL_Rect to = {0, 0, clearRect.w, clearRect.h};
    BlitOnto(strip, &from, dst, &to);
}
