#include "support/held_audio_device.h"

#include "support/next_definition.h"

namespace {

bool holding = false;
bool heldOpen = false;
Uint16 obtainedFormat = 0;
int obtainedChannels = 0;
SDL_AudioSpec held;

}  // namespace

void HoldAudioDevice(bool hold, Uint16 format, int channels) {
    holding = hold;
    obtainedFormat = format;
    obtainedChannels = channels;
}

bool HeldAudioDeviceOpen() { return heldOpen; }

int HeldAudioBufferBytes() { return heldOpen ? static_cast<int>(held.size) : 0; }

bool MixHeldAudio(Uint8* stream, int length) {
    if (!heldOpen || !held.callback) return false;
    // SDL 1.2's audio thread hands the callback a buffer of silence, to be mixed into.
    SDL_memset(stream, held.silence, static_cast<size_t>(length));
    held.callback(held.userdata, stream, length);
    return true;
}

extern "C" {

int SDL_OpenAudio(SDL_AudioSpec* desired, SDL_AudioSpec* obtained) {
    if (!holding)
        return NextDefinition<int (*)(SDL_AudioSpec*, SDL_AudioSpec*)>("SDL_OpenAudio")(desired, obtained);
    // A second open while a device is held fails, and so does a null spec.
    if (heldOpen || !desired) return -1;
    held = *desired;
    if (obtainedFormat) held.format = obtainedFormat;
    if (obtainedChannels) held.channels = static_cast<Uint8>(obtainedChannels);
    // The low byte of an SDL audio format is its bits per sample. AUDIO_S16LSB gives 16 / 8 = 2
    // bytes, so 1024 stereo samples need 1024 * 2 * 2 = 4096 bytes.
    int bytesPerSample = (held.format & 0xFF) / 8;
    held.size = static_cast<Uint32>(held.samples) * held.channels * static_cast<Uint32>(bytesPerSample);
    // Unsigned formats are silent at the midpoint 0x80; signed formats are silent at 0.
    held.silence = (held.format == AUDIO_U8 || held.format == AUDIO_U16LSB || held.format == AUDIO_U16MSB) ? 0x80 : 0;
    if (obtained) *obtained = held;
    heldOpen = true;
    return 0;
}

void SDL_CloseAudio(void) {
    if (heldOpen) {
        heldOpen = false;
        // Returns without calling SDL, because no real device was opened.
        return;
    }
    NextDefinition<void (*)(void)>("SDL_CloseAudio")();
}

void SDL_PauseAudio(int pause) {
    // Pausing a held device does nothing; it only mixes when MixHeldAudio is called.
    if (heldOpen) return;
    NextDefinition<void (*)(int)>("SDL_PauseAudio")(pause);
}

}  // extern "C"
