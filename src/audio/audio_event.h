// Where one playing effect sits, and how loud it is on each side for a listener.
#ifndef ROTORFRONT_AUDIO_AUDIO_EVENT_H
#define ROTORFRONT_AUDIO_AUDIO_EVENT_H

#include <SDL_mixer.h>

#include "frame/object_pool.h"
#include "frame/vector2.h"

class cAudioEvent {
public:
    cAudioEvent() : chunk(nullptr) {}
    virtual ~cAudioEvent() {}
    virtual int GetDistance(const cVector2& listener) const;
    virtual int GetLeftVolume(const cVector2& listener) const;
    virtual int GetRightVolume(const cVector2& listener) const;
    virtual cVector2 GetPosition() const = 0;

    Mix_Chunk* chunk;
};

// Menu sounds and the player's own explosion: centred and never attenuated.
class cOmniPresentAudioEvent : public cAudioEvent, public cPooled<cOmniPresentAudioEvent, 16> {
public:
    int GetDistance(const cVector2&) const override { return 0; }
    int GetLeftVolume(const cVector2&) const override { return 127; }
    int GetRightVolume(const cVector2&) const override { return 127; }
    cVector2 GetPosition() const override { return cVector2(0.0f, 0.0f); }
};

// Anchored where it started: the sound does not follow the object that made it.
class cStationaryAudioEvent : public cAudioEvent, public cPooled<cStationaryAudioEvent, 16> {
public:
    explicit cStationaryAudioEvent(const cVector2& p) : position(p) {}
    cVector2 GetPosition() const override { return position; }

    cVector2 position;
};

#endif
