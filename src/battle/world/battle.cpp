#include "battle/world/battle.h"

#include "audio/audio_system.h"
#include "battle/forces/chopper.h"
#include "battle/forces/cpu/cpu_team.h"
#include "battle/forces/unit_index.h"
#include "battle/forces/user_team.h"
#include "battle/world/world_edges.h"
#include "frame/display.h"
#include "frame/flow_code.h"
#include "frame/input.h"
#include "frame/platform.h"
#include "frame/numeric.h"
#include "frame/settings.h"

namespace {

cBattle* registeredBattle = nullptr;

const int kNameMs = 5000;
const int kOutcomeLockMs = 10000;
const int kRespawnLockMs = 1000;

// The display's screen is open whenever a battle is drawn; a battle run without it is as wide as
// the game's surface.
int DisplayWidth() {
    SDL_Surface* screen = cDisplay::Instance()->screen;
    return screen ? screen->w : ScreenWidth;
}

}  // namespace

cBattle::cBattle()
    : active(false), pauseButtonLatch{}, paused(false), userTeam(0), teams{nullptr, nullptr},
      cameraLocked(false), leaveWhenUnlocked(false), lockTime(0), outcomeDecided(false), cameraX(0.0f),
      cameraY(0.0f), messageLabel(0.0f, 0.0f, LayerOverlay), messageTime(0), messageTimed(false) {
    registeredBattle = this;
}

cBattle::~cBattle() {
    End();
    if (registeredBattle == this) registeredBattle = nullptr;
}

cBattle* cBattle::Instance() {
    if (!registeredBattle) new cBattle();
    return registeredBattle;
}

int cBattle::Start() {
    pauseMenu.Init();
    paused = false;
    pauseButtonLatch.Rearm();
    outcomeDecided = false;
    cameraLocked = false;
    leaveWhenUnlocked = false;
    cSettings* settings = cSettings::Instance();
    map.Load(settings->map);
    effects.Init();
    projectiles.Init();
    cTeam::ReserveUnitPools();
    // The settings keep the user's team at 0 or 1, but the two-entry table must never be indexed
    // by anything else, whoever set it.
    userTeam = settings->userTeam == 1 ? 1 : 0;
    int other = OtherTeam(userTeam);
    if (settings->demoMode == 0) {
        teams[userTeam] = new cUserTeam(userTeam, map);
        teams[other] = new cCPUTeam(other, map);
    } else {
        teams[0] = new cCPUTeam(0, map);
        teams[1] = new cCPUTeam(1, map);
    }
    // Where the first frame puts it: a respawn lock on that frame holds it there, not where the
    // last battle left it.
    cameraX = FollowUserChopper(DisplayWidth());
    cameraY = 0.0f;
    messageLabel.frame = 1;
    ShowMessage(map.name.c_str(), true, kNameMs);
    active = true;
    return 0;
}

int cBattle::Update(int dt) {
    if (messageTimed) {
        messageTime -= dt;
        if (messageTime <= 0) HideMessage();
    }
    if (pauseButtonLatch.Pressed(cInput::Instance()->IsButtonDown(PadPause))) SetPaused(!paused);
    if (paused) {
        int r = pauseMenu.Update(dt);
        if (r == FlowPlay) {
            SetPaused(false);
            return FlowNone;
        }
        return r;
    }

    // Each side's index serves while its units stand still: both through the shots, the second
    // side's through the first side's update and the first side's, rebuilt, through the second's.
    // Anywhere else in the update a scan of a side is a mistake.
    cUnitIndex::cWindowsOnly only0(teams[0]->unitIndex), only1(teams[1]->unitIndex);
    map.Update(dt);
    effects.Update(dt);
    int status[2];
    {
        cUnitIndex::cWindow still1(teams[1]->unitIndex);
        {
            cUnitIndex::cWindow still0(teams[0]->unitIndex);
            projectiles.Update(dt);
        }
        status[0] = teams[0]->Update(dt);
    }
    {
        cUnitIndex::cWindow still0(teams[0]->unitIndex);
        status[1] = teams[1]->Update(dt);
    }

    if (!outcomeDecided) {
        int u = userTeam, o = OtherTeam(userTeam);
        if (status[u] == StatusWon) {
            Outcome(true);
        } else if (status[u] == StatusLost) {
            Outcome(false);
        } else if (status[u] == StatusRespawned) {
            cameraLocked = true;
            lockTime = kRespawnLockMs;
            leaveWhenUnlocked = false;
        }
        // Looked at whatever the user's side did: both vans arriving together is a loss.
        if (status[o] == StatusWon)
            Outcome(false);
        else if (status[o] == StatusLost)
            Outcome(true);
    }

    if (cameraLocked) {
        lockTime -= dt;
        if (lockTime < 0) {
            cameraLocked = false;
            if (leaveWhenUnlocked) return FlowQuit;
        }
    }
    return FlowNone;
}

// The camera ends on the loser's base: the winner's enemy base.
void cBattle::Outcome(bool userWins) {
    ShowMessage(userWins ? "YOU WIN!" : "YOU LOSE!", false, 0);
    lockTime = kOutcomeLockMs;
    cameraLocked = true;
    leaveWhenUnlocked = true;
    int u = userTeam, o = OtherTeam(userTeam);
    if (userWins) {
        teams[u]->OnWin();
        teams[o]->OnDefeat();
    } else {
        teams[u]->OnDefeat();
        teams[o]->OnWin();
    }
    FocusCameraOnEnemyBase(userWins ? u : o);
    outcomeDecided = true;
}

void cBattle::End() {
    active = false;
    cAudioSystem::Instance()->StopAllChannels();
    for (cTeam*& team : teams) {
        if (!team) continue;
        team->Clear();
        delete team;
        team = nullptr;
    }
    cTeam::ReleaseUnitPools();
    projectiles.Clear();
    effects.Clear();
    map.Unload();
    pauseMenu.Hide();
    messageLabel.visible = false;
}

void cBattle::ShowMessage(const char* text, bool timed, int ms) {
    messageLabel.SetText(text);
    CentreX(messageLabel);
    messageLabel.visible = true;
    messageTimed = timed;
    messageTime = ms;
}

void cBattle::HideMessage() {
    messageTimed = false;
    messageLabel.visible = false;
}

void cBattle::SetPaused(bool p) {
    paused = p;
    pauseMenu.SetVisible(p);
    if (p)
        ShowMessage("PAUSED", false, 0);
    else
        HideMessage();
}

float cBattle::GetCameraX(SDL_Surface* screen) {
    if (!cameraLocked) cameraX = FollowUserChopper(screen->w);
    return cameraX;
}

// The helicopter's left edge in the middle of the view, which stops at 0 and at the right edge.
float cBattle::FollowUserChopper(int screenWidth) const {
    float w = static_cast<float>(screenWidth);
    float x = teams[userTeam]->chopper->position.x + w * -0.5f;
    if (x < 0.0f)
        x = 0.0f;
    else if (x + w > static_cast<float>(map.rightEdge))
        x = static_cast<float>(map.rightEdge - screenWidth);
    return x;
}

float cBattle::GetCameraY(SDL_Surface*) {
    if (cameraLocked) return cameraY;
    cameraY = 0.0f;
    return 0.0f;
}

void cBattle::FocusCameraOnEnemyBase(int team) {
    cameraY = 0.0f;
    cameraX = team == 1 ? 0.0f : static_cast<float>(map.rightEdge - DisplayWidth());
}

cRenderable* cBattle::GetChopper(int index) const {
    const cTeam* side = teams[index];
    return side ? side->chopper : nullptr;
}

cVector2 cBattle::GetListenerPosition() const {
    const cRenderable* chopper = GetChopper(userTeam);
    return chopper ? chopper->position : cVector2(0.0f, 0.0f);
}

void GetWorldEdges(int& left, int& right) {
    const cMap& map = cBattle::Instance()->GetMap();
    left = map.leftEdge;
    right = map.rightEdge;
}
