#include "battle/world/battle.h"

#include "audio/audio_system.h"
#include "frame/flow_code.h"
#include "frame/settings.h"

namespace {
cBattle* registeredBattle = nullptr;
}

cBattle::cBattle()
    : active(false), userTeam(0), cameraLocked(false), cameraX(0.0f), cameraY(0.0f),
      messageLabel(0.0f, 0.0f, LayerOverlay), messageTime(0), messageTimed(false) {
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
    cameraLocked = false;
    userTeam = cSettings::Instance()->userTeam;
    messageLabel.frame = 1;
    active = true;
    return 0;
}

int cBattle::Update(int dt) {
    if (messageTimed) {
        messageTime -= dt;
        if (messageTime <= 0) HideMessage();
    }
    return FlowQuit;
}

void cBattle::End() {
    active = false;
    cAudioSystem::Instance()->StopAllChannels();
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

float cBattle::GetCameraX(SDL_Surface*) { return cameraX; }

float cBattle::GetCameraY(SDL_Surface*) {
    if (cameraLocked) return cameraY;
    cameraY = 0.0f;
    return 0.0f;
}

cVector2 cBattle::GetListenerPosition() const { return cVector2(0.0f, 0.0f); }
