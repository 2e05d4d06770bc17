/*
 * Fills one cSight record from the battle, as the screen and its minimap show it to one side.
 * LookAt clears the record's lists and then calls the object, side, missile and display helpers in
 * turn. They share one cStrip, which appends minimap marks for everything visible anywhere on the
 * battlefield, while only what InView accepts is added to the in-view lists. The display figures
 * are parsed back out of the head-up display's label text. cSightDelay keeps the last 24 records
 * in a ring, so a player can read the one from Frames frames ago.
 */
#include "player_sight.h"

#include <cstdio>

#include "battle/forces/chopper.h"
#include "battle/forces/team.h"
#include "battle/world/battle.h"
#include "battle/world/landing_pad.h"
#include "battle/world/map_object.h"
#include "battle/world/mini_map.h"
#include "battle/world/player_status.h"
#include "battle/world/projectile.h"
#include "frame/numeric.h"
#include "frame/platform.h"

namespace {

const int kViewWidth = ScreenWidth;  // the screen, and the minimap strip across it

cSeen Seen(const cRenderable& r, int kind, int team) {
    return {kind, team, r.position.x, r.position.y, r.GetWidth(), r.GetHeight(), r.frame};
}

// Tests only horizontal overlap with [view, view + 320); y is not checked. With view 100, an
// object at x 90 and 16 wide counts as in view, since 90 + 16 > 100.
bool InView(const cRenderable& r, float view) {
    return r.visible && r.position.x + static_cast<float>(r.GetWidth()) > view &&
           r.position.x < view + static_cast<float>(kViewWidth);
}

// The minimap's marks, placed as the strip places them: a marker standing on its point ends in
// the row above it, the helicopters' hang from theirs.
struct cStrip {
    float width;
    std::vector<cMark>& marks;

    // A mark is added only when MiniMapCell places the point on the strip. The row is then raised
    // by rise.
    void Mark(float x, float y, int w, int h, int rise, int colour) const {
        int column = 0, row = 0;
        if (MiniMapCell(x, y, width, static_cast<float>(kViewWidth), static_cast<float>(MiniMapStripHeight), column,
                        row))
            marks.push_back({column, row - rise, w, h, colour});
    }
    // Raising the mark by its own height puts it in the rows above the point.
    void Stand(float x, float y, int w, int h, int colour) const { Mark(x, y, w, h, h, colour); }
};

void LookAtObjects(const cMap& map, float view, cSight& sight, const cStrip& strip) {
    for (const cMapObject* o : map.objects) {
        int type = o->GetType();
        int w = 0, h = 0;
        if (!o->visible || !MiniMapObjectSize(*o, w, h)) continue;
        // Any team value other than 0 or 1 is shown as neutral.
        int team = o->team == 0 || o->team == 1 ? o->team : NeutralTeam;
        int colour = MarkWhite;  // a balloon
        if (type == MapObjectBunker || type == MapObjectSuperBunker) {
            colour = MarkBunker;
            // A wreck's picture shows no owner, nor does the super bunker's single one.
            if (o->destroyed || type == MapObjectSuperBunker) team = NeutralTeam;
        } else if (type == MapObjectMapGun) {
            if (o->destroyed) team = NeutralTeam;
            colour = team;
        } else {
            team = o->frame;  // a loose balloon keeps the colour it flew
        }
        // Every visible object that has a minimap size gets a mark, whether it is in view or not.
        strip.Stand(o->position.x, o->position.y, w, h, colour);
        if (InView(*o, view)) sight.objects.push_back(Seen(*o, type, team));
    }
}

void LookAtSides(cBattle& battle, int side, float view, cSight& sight, const cStrip& strip) {
    for (int t = 0; t < 2; ++t) {
        const cTeam* team = battle.GetTeam(t);
        for (const cUnit* u : team->units) {
            if (!u->visible) continue;
            int w = 1, h = 1;
            MiniMapUnitSize(u->GetType(), w, h);
            // Units are marked from their top edge, so the mark stands on the unit's height above
            // its position.
            strip.Stand(u->position.x, u->position.y - static_cast<float>(u->GetHeight()), w, h, t);
            if (InView(*u, view)) sight.units.push_back(Seen(*u, u->GetType(), t));
        }
        const cChopper* c = team->chopper;
        // A rise of 0 makes the helicopter's mark hang downward from its top.
        strip.Mark(c->position.x, c->position.y - static_cast<float>(c->GetHeight()), MiniMapChopperWidth,
                   MiniMapChopperHeight, 0, t);
        // The player's own helicopter is recorded even when it is out of view. The enemy is
        // recorded only when in view, and enemyInView stays false as LookAt reset it.
        if (t == side) {
            sight.me = Seen(*c, UnitHelicopter, t);
        } else if (InView(*c, view)) {
            sight.enemyInView = true;
            sight.enemy = Seen(*c, UnitHelicopter, t);
        }
    }
}

void LookAtMissiles(cBattle& battle, float view, cSight& sight, const cStrip& strip) {
    for (const cProjectile* p : battle.GetProjectiles().list) {
        if (!p->visible || p->GetType() != ProjectileMissile) continue;
        strip.Stand(p->position.x, p->position.y, 1, 1, MarkRed);
        if (InView(*p, view)) sight.missiles.push_back(Seen(*p, ProjectileMissile, NeutralTeam));
    }
}

// The figures as the head-up display's lines print them.
int Figure(const cLabel& label, const char* format) {
    int value = 0;
    // If the label's text does not match the format, the figure reads as 0.
    return std::sscanf(label.text.c_str(), format, &value) == 1 ? value : 0;
}

void LookAtDisplay(const cMap& map, const cChopper& mine, cSight& sight) {
    const cPlayerStatus& hud = map.playerStatus;
    sight.cash = Figure(hud.cashLabel, cPlayerStatus::CashFormat);
    sight.lives = Figure(hud.livesLabel, cPlayerStatus::LivesFormat);
    sight.bombs = Figure(hud.bombsLabel, cPlayerStatus::BombsFormat);
    sight.rockets = Figure(hud.rocketsLabel, cPlayerStatus::RocketsFormat);
    sight.ammo = Figure(hud.ammoLabel, cPlayerStatus::AmmoFormat);
    sight.fuel = FuelGaugeLength(mine.fuel, kViewWidth);
    sight.stocked = mine.IsFullyStocked();
}

}  // namespace

float cSight::WorldX(int column) const {
    // Columns map linearly onto the battlefield width. For a width of 1600, column 0 gives 0.5 ×
    // 1600 / 320 = 2.5.
    return (static_cast<float>(column) + 0.5f) * static_cast<float>(width) / static_cast<float>(kViewWidth);
}

void LookAt(cBattle& battle, int side, float view, long long ms, cSight& sight) {
    const cMap& map = battle.GetMap();
    sight.seen = true;
    sight.ms = ms;
    sight.view = view;
    sight.width = map.rightEdge - map.leftEdge;
    // The pads are copied again on every frame rather than once.
    for (int t = 0; t < 2; ++t) sight.pads[t] = Seen(*map.landingPads[t], MapObjectLandingPad, t);
    sight.enemyInView = false;
    sight.units.clear();
    sight.objects.clear();
    sight.missiles.clear();
    sight.marks.clear();
    sight.over = battle.outcomeDecided;
    if (battle.messageLabel.visible)
        sight.message = battle.messageLabel.text;
    else
        sight.message.clear();
    if (sight.width <= 0) sight.width = 1;  // a strip without scale marks nothing useful
    // The strip uses the width after the clamp, so MiniMapCell never scales by zero.
    cStrip strip = {static_cast<float>(sight.width), sight.marks};
    LookAtObjects(map, view, sight, strip);
    LookAtSides(battle, side, view, sight, strip);
    LookAtMissiles(battle, view, sight, strip);
    LookAtDisplay(map, *battle.GetTeam(side)->chopper, sight);
}

// drawn counts every frame ever filled. The ring index wraps at 24, so the 25th call reuses slot
// 0.
cSight& cSightDelay::Next() { return ring[drawn++ % Kept]; }

const cSight& cSightDelay::Late() const { return Before(0); }

const cSight& cSightDelay::Before(int back) const {
    // After 12 calls to Next, drawn is 12, so Late reads ring[0], the first frame drawn. Before
    // that, at is negative and the empty unseen record is returned. back is limited to 0..11, and
    // anything outside that range also returns unseen.
    long long at = drawn - Frames - back;
    if (at < 0 || back < 0 || back > Kept - Frames - 1) return unseen;
    return ring[at % Kept];
}
