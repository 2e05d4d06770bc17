// What a person at the pad sees of a battle on one frame: what is drawn within the 320 px view,
// the minimap's marks and the head-up display's figures. The scripted players decide from these
// records alone, read a reaction time late, and never from the battle itself.
#ifndef ROTORFRONT_BENCH_PLAYER_SIGHT_H
#define ROTORFRONT_BENCH_PLAYER_SIGHT_H

#include <string>
#include <vector>

class cBattle;

// Something drawn in the view, in battlefield pixels.
struct cSeen {
    int kind;   // a UnitType, a MapObjectType, or ProjectileMissile, by the list it is in
    int team;   // the colour it shows: 0 or 1, NeutralTeam where it shows none
    float x, y;  // the top-left corner
    int w, h;
    int frame;  // the picture: a helicopter's look, a truck's missile, a rocket's heading

    float CentreX() const { return x + 0.5f * static_cast<float>(w); }
    float CentreY() const { return y + 0.5f * static_cast<float>(h); }
};

// The minimap's colours.
enum MarkColour { MarkGreen = 0, MarkBlue = 1, MarkGrey = 2, MarkBunker, MarkWhite, MarkRed };

// One mark of the minimap: a rectangle of the strip, columns 0..319 across the whole battlefield.
struct cMark {
    int column, row, w, h;
    int colour;  // a MarkColour
};

struct cSight {
    bool seen = false;  // false until the first frame has been drawn
    long long ms = 0;   // the game time of the frame
    float view = 0.0f;  // the view's left edge
    int width = 0;      // of the battlefield, which the minimap spans
    cSeen pads[2]{};    // the landing pads, which never move
    cSeen me{};         // the own helicopter, always in view
    bool enemyInView = false;
    cSeen enemy{};
    std::vector<cSeen> units;     // ground units of both sides in view
    std::vector<cSeen> objects;   // bunkers, super bunkers, map guns and balloons in view
    std::vector<cSeen> missiles;  // in view
    std::vector<cMark> marks;     // the whole minimap
    // The head-up display.
    int cash = 0, lives = 0, bombs = 0, rockets = 0, ammo = 0;
    int fuel = 0;          // filled pixels of the 320 px gauge
    bool stocked = false;  // the gauge is green: everything is full
    bool over = false;     // a side has won: the message line says so
    std::string message;   // the message line, empty while it shows nothing

    // A battlefield x from a minimap column: the middle of the column.
    float WorldX(int column) const;
};

// Records what the screen showed of the battle for the side the player flies, after the frame
// has been drawn from the view whose left edge is view.
void LookAt(cBattle& battle, int side, float view, long long ms, cSight& sight);

// The last few sights, so that a player reads the one of a reaction time ago.
class cSightDelay {
public:
    static constexpr int Frames = 12;  // 200 ms at 60 frames a second

    cSight& Next();  // the record to fill for the frame just drawn
    // The sight of Frames frames ago, or one in which nothing was seen yet.
    const cSight& Late() const;
    // The sight drawn back frames before the late one, for what moved.
    const cSight& Before(int back) const;

private:
    static constexpr int Kept = 24;
    cSight ring[Kept];
    cSight unseen;  // what is seen before the first frame
    long long drawn = 0;
};

#endif
