#include "battle/world/map.h"

#include <climits>
#include <cstdio>
#include <fstream>

#include "battle/world/balloon.h"
#include "battle/world/bunker.h"
#include "battle/world/landing_pad.h"
#include "battle/world/map_gun.h"
#include "battle/world/map_reader.h"
#include "frame/finished_list.h"
#include "frame/numeric.h"
#include "frame/settings.h"

using cBalloonPools = cPoolSet<cBalloon, cBalloonString>;

namespace {

// Bounds of what the game can handle: world x stays far inside 16-bit screen arithmetic, and
// cash and hit points leave room for every later sum.
const int kMaxX = 30000;
const int kMaxAmount = 1000000;
const int kMaxOccupants = 1000;

}  // namespace

// Known values before any file is read, so a battle on a missing first map has a screen-wide world.
cMap::cMap()
    : startLives(0), startCash(0), leftEdge(0), rightEdge(320), landingPads{nullptr, nullptr}, line(0) {}

cMap::~cMap() { Unload(); }

int cMap::Load(int index) {
    char file[100];
    std::snprintf(file, sizeof file, "maps/map%02d.map", index);
    LoadFile(file);  // whatever could be read stands; the battle goes on either way
    // Room for a balloon and its string beside every object read, so that the balloons the
    // bunkers raise during the battle never grow the lists.
    objects.reserve(3 * objects.size());
    finished.reserve(objects.capacity());
    cBalloonPools::Reserve();
    startLives = cSettings::Instance()->startLives;
    // After the file: team 1's pad stands at the right edge.
    landingPads[0] = new cLandingPad(0);
    landingPads[1] = new cLandingPad(1);
    miniMap.Init();
    playerStatus.Init();
    return 0;
}

int cMap::LoadFile(const char* file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return 1;
    return LoadStream(in, file);
}

int cMap::LoadStream(std::istream& in, const char* file) {
    path = file;
    line = 1;
    cMapReader reader(in, path, line);
    // The header is applied only once all of it has been read and found sound.
    std::string newName;
    int left = 0, right = 0, cash = 0, count = 0;
    reader.ReadLine(newName);
    if (!reader.ReadInt("left edge", -kMaxX, kMaxX, left) || !reader.ReadInt("right edge", -kMaxX, kMaxX, right))
        return 1;
    if (right <= left) {
        reader.Error("the right edge " + std::to_string(right) + " is not right of the left edge " +
                     std::to_string(left));
        return 1;
    }
    if (!reader.ReadInt("starting cash", -kMaxAmount, kMaxAmount, cash) ||
        !reader.ReadInt("object count", INT_MIN, INT_MAX, count))
        return 1;
    name = newName;
    leftEdge = left;
    rightEdge = right;
    startCash = cash;
    for (int i = 0; i < count; ++i) {
        if (ParseObject(in) != 0) return 1;
    }
    return 0;
}

int cMap::ParseObject(std::istream& in) {
    cMapReader reader(in, path, line);
    std::string word;
    // The end of the file or an unknown word ends the map without a word said.
    if (!reader.ReadWord(word)) return 1;
    int x = 0, hitPoints = 0, team = 0, occupants = 0;
    if (word == "BUNKER") {
        if (!reader.ReadInt("bunker's x", -kMaxX, kMaxX, x) ||
            !reader.ReadInt("bunker's hit points", -kMaxAmount, kMaxAmount, hitPoints) ||
            !reader.ReadInt("bunker's team", 0, NeutralTeam, team) ||
            !reader.ReadInt("bunker's occupants", 0, kMaxOccupants, occupants))
            return 1;
        cBunker* bunker = new cBunker(static_cast<float>(x), hitPoints, team, occupants);
        AppendKeepingRoom<cMapObject>(objects, finished, bunker);  // after the balloon it may have raised
        return 0;
    }
    if (word == "SUPERBUNKER") {
        if (!reader.ReadInt("super bunker's x", -kMaxX, kMaxX, x) ||
            !reader.ReadInt("super bunker's team", 0, NeutralTeam, team) ||
            !reader.ReadInt("super bunker's occupants", 0, kMaxOccupants, occupants))
            return 1;
        AppendKeepingRoom<cMapObject>(objects, finished, new cSuperBunker(static_cast<float>(x), team, occupants));
        return 0;
    }
    if (word == "MAPGUN") {
        if (!reader.ReadInt("map gun's x", -kMaxX, kMaxX, x) ||
            !reader.ReadInt("map gun's hit points", -kMaxAmount, kMaxAmount, hitPoints) ||
            !reader.ReadInt("map gun's team", 0, 1, team))
            return 1;
        AppendKeepingRoom<cMapObject>(objects, finished, new cMapGun(static_cast<float>(x), hitPoints, team));
        return 0;
    }
    return 1;
}

int cMap::Update(int dt) {
    playerStatus.Update(dt);
    for (cLandingPad* pad : landingPads) {
        if (pad) pad->Update(dt);
    }
    finished.clear();
    // By index: a captured bunker appends its balloon during the walk, and it is updated too.
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]->Update(dt) == 1) finished.push_back(objects[i]);
    }
    DeleteFinished(objects, finished);
    return 0;
}

int cMap::Unload() {
    miniMap.Release();
    playerStatus.Release();
    for (cLandingPad*& pad : landingPads) {
        delete pad;
        pad = nullptr;
    }
    // Each entry is cleared before the next deletion, whose listeners may look at the list.
    for (cMapObject*& o : objects) {
        cMapObject* doomed = o;
        o = nullptr;
        delete doomed;
    }
    objects.clear();
    cBalloonPools::Release();
    return 0;
}

cBalloonString* cMap::AddBalloon(float x, float y, cMapObject* anchor) {
    cBalloon* balloon = new cBalloon(x, y, anchor->team);
    cBalloonString* string = new cBalloonString(anchor->team, anchor, balloon);
    balloon->AttachString(string);
    AppendKeepingRoom<cMapObject>(objects, finished, string);
    AppendKeepingRoom<cMapObject>(objects, finished, balloon);
    return string;
}

float cMap::GetBunkerShare(int team) const {
    int bunkers = 0, owned = 0;
    for (const cMapObject* o : objects) {
        MapObjectType type = o->GetType();
        if (type != MapObjectBunker && type != MapObjectSuperBunker) continue;
        ++bunkers;
        if (o->team == team) ++owned;
    }
    return bunkers > 0 ? static_cast<float>(owned) / static_cast<float>(bunkers) : 1.0f;
}
