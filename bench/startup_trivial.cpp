// The least a program can do to show a first frame: open the handheld's 320x240x16 screen and
// the audio device as the game does, clear the screen and flip it. The battle benchmark times
// the game's start-up against this one's.
#include <SDL.h>
#include <SDL_mixer.h>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) return 1;
    SDL_Surface* screen = SDL_SetVideoMode(320, 240, 16, 0);
    if (!screen) return 1;
    if (Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 128) != 0) return 1;
    SDL_FillRect(screen, nullptr, 0);
    SDL_Flip(screen);
    Mix_CloseAudio();
    SDL_Quit();
    return 0;
}
