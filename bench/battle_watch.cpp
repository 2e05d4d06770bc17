#include "battle_watch.h"

#include <cstdarg>

#include "battle/forces/chopper.h"
#include "battle/forces/team.h"
#include "battle/forces/unit.h"
#include "battle/forces/vehicles.h"
#include "battle/world/battle.h"
#include "battle/world/map_object.h"

namespace {

bool IsBunker(const cMapObject& o) {
    return o.GetType() == MapObjectBunker || o.GetType() == MapObjectSuperBunker;
}

// A purchase appends a whole squad or pair at once, always the same number of soldiers.
const char* PurchaseName(int type, size_t& members) {
    members = 1;
    switch (type) {
    case UnitTank: return "tank";
    case UnitTruck: return "truck";
    case UnitVan: return "van";
    case UnitInfantry: members = 5; return "squad";
    case UnitEngineer: members = 2; return "engineers";
    default: return "unit";
    }
}

}  // namespace

cBattleWatch::cBattleWatch(cBattle& battle_, FILE* out_) : battle(battle_), out(out_) {
    for (cMapObject* o : battle.GetMap().objects)
        if (IsBunker(*o)) bunkers.push_back({o, o->team});
    for (int side = 0; side < 2; ++side) {
        sides[side].known = battle.GetTeam(side)->units;
        sides[side].knownX.assign(sides[side].known.size(), 0);
        sides[side].knownTypes.assign(sides[side].known.size(), UnitTank);
        sides[side].chopperWatch.chopper = battle.GetTeam(side)->chopper;
        sides[side].chopperWatch.chopper->AddListener(&sides[side].chopperWatch);
    }
}

cBattleWatch::~cBattleWatch() {
    for (cSide& s : sides)
        if (!s.chopperWatch.lost) s.chopperWatch.chopper->RemoveListener(&s.chopperWatch);
}

void cBattleWatch::Event(const char* format, ...) const {
    std::fprintf(out, "%7d %6lld.%03lld  ", frame, endMs / 1000, endMs % 1000);
    va_list args;
    va_start(args, format);
    std::vfprintf(out, format, args);
    va_end(args);
    std::fputc('\n', out);
}

// A van reports its arrival on the frame whose update finds it at the pad, which is where the
// previous frame left it; a beaten side's vans are no longer updated and report nothing.
void cBattleWatch::BeforeFrame(int frame_, long long endMs_) {
    frame = frame_;
    endMs = endMs_;
    for (int side = 0; side < 2; ++side) {
        cTeam* team = battle.GetTeam(side);
        if (team->defeated) continue;
        std::vector<cUnit*>& arrived = sides[side].vansArrived;
        for (cUnit* u : team->units) {
            if (u->GetType() != UnitVan || !static_cast<cVan*>(u)->AtEnemyPad()) continue;
            bool seen = false;
            for (cUnit* a : arrived) seen = seen || a == u;
            if (seen) continue;  // it stands there for good, never removed
            arrived.push_back(u);
            Event("van arrived side %d", side);
        }
    }
}

void cBattleWatch::AfterFrame() {
    for (int side = 0; side < 2; ++side) {
        WatchUnits(side);
        WatchChopper(side);
    }
    WatchBunkers();
    WatchOutcome();
}

// Units are only appended by purchases and removed in list order, so the survivors keep their
// order at the front and everything after the last survivor is new. Purchases come before a
// side's removals in its frame, so a new unit never takes the address of one last seen.
void cBattleWatch::WatchUnits(int side) {
    cSide& s = sides[side];
    const std::vector<cUnit*>& now = battle.GetTeam(side)->units;
    size_t old = 0, i = 0;
    for (; i < now.size(); ++i) {
        size_t j = old;
        while (j < s.known.size() && s.known[j] != now[i]) ++j;
        if (j == s.known.size()) break;
        Removed(side, old, j);
        old = j + 1;
    }
    Removed(side, old, s.known.size());
    while (i < now.size()) {
        size_t members = 1;
        const char* name = PurchaseName(now[i]->GetType(), members);
        ++s.purchases;
        Event("purchase side %d %s", side, name);
        i += members;
    }
    s.known = now;
    s.knownX.resize(now.size());
    s.knownTypes.resize(now.size());
    for (size_t k = 0; k < now.size(); ++k) {
        s.knownX[k] = static_cast<int>(now[k]->position.x + 0.5f * static_cast<float>(now[k]->GetWidth()));
        s.knownTypes[k] = now[k]->GetType();
    }
}

// The known units from..to-1 have left the list; they are deleted, so only what was seen of
// them last frame is left to tell. A van can only leave by falling: off the far end it would
// have stood at the pad first.
void cBattleWatch::Removed(int side, size_t from, size_t to) {
    cSide& s = sides[side];
    s.unitsLost += static_cast<int>(to - from);
    for (size_t k = from; k < to; ++k) {
        if (s.knownTypes[k] != UnitVan) continue;
        ++s.vansLost;
        Event("van lost side %d at x %d", side, s.knownX[k]);
    }
}

// A lost helicopter tells its listeners and forgets them; it is respawned, so watch it again.
// The respawn fills its stocks on the pad, which is no refuelling: only a helicopter that was
// short of something at the end of the last frame and is full over its pad now has been
// serviced there.
void cBattleWatch::WatchChopper(int side) {
    cChopperWatch& w = sides[side].chopperWatch;
    bool full = w.chopper->IsFullyStocked();
    if (w.lost) {
        w.lost = false;
        ++sides[side].choppersLost;
        Event("helicopter lost side %d", side);
        w.chopper->AddListener(&w);
    } else if (w.belowFull && full && w.chopper->IsOverPad()) {
        ++sides[side].refuels;
        Event("refuelled side %d", side);
    }
    w.belowFull = !full;
}

void cBattleWatch::WatchBunkers() {
    for (cBunkerState& b : bunkers) {
        if (b.object->team == b.team) continue;
        int x = static_cast<int>(b.object->position.x + 0.5f * static_cast<float>(b.object->GetWidth()));
        Event("capture %s at x %d from %d to %d",
              b.object->GetType() == MapObjectSuperBunker ? "super bunker" : "bunker", x, b.team, b.object->team);
        b.team = b.object->team;
    }
}

void cBattleWatch::WatchOutcome() {
    if (outcomeFrame != 0 || !battle.outcomeDecided) return;
    outcomeFrame = frame;
    outcomeMs = endMs;
    outcomeText = battle.messageLabel.text;
    bool beaten0 = battle.GetTeam(0)->defeated, beaten1 = battle.GetTeam(1)->defeated;
    winner = beaten0 == beaten1 ? -1 : (beaten0 ? 1 : 0);
    if (winner < 0)
        Event("outcome \"%s\" both sides beaten", outcomeText.c_str());
    else
        Event("outcome \"%s\" side %d wins", outcomeText.c_str(), winner);
}

int cBattleWatch::BunkersHeld(int side) const {
    int held = 0;
    for (const cBunkerState& b : bunkers) held += b.object->team == side ? 1 : 0;
    return held;
}

void cBattleWatch::PrintSummary() const {
    if (outcomeFrame == 0) {
        std::fprintf(out, "outcome none\n");
    } else {
        char who[32];
        if (winner < 0)
            std::snprintf(who, sizeof who, "both sides beaten");
        else
            std::snprintf(who, sizeof who, "side %d wins", winner);
        std::fprintf(out, "outcome \"%s\" %s at frame %d (%lld.%03lld s)\n", outcomeText.c_str(), who, outcomeFrame,
                     outcomeMs / 1000, outcomeMs % 1000);
    }
    for (int side = 0; side < 2; ++side) {
        const cSide& s = sides[side];
        std::fprintf(out, "side %d cash %d purchases %d units lost %d helicopters lost %d refuelled %d bunkers held %d\n",
                     side, battle.GetTeam(side)->cash, s.purchases, s.unitsLost, s.choppersLost, s.refuels,
                     BunkersHeld(side));
    }
}
