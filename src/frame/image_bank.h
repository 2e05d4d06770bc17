// Every image of the game, loaded once at start-up and converted to the screen's format.
#ifndef ROTORFRONT_FRAME_IMAGE_BANK_H
#define ROTORFRONT_FRAME_IMAGE_BANK_H

#include <SDL.h>

#include <cstdint>
#include <vector>

enum ImageGroupId {
    ImageRocket = 0,
    ImageBullet,
    ImageBomb,
    ImageBunker,
    ImageSuperBunker,
    ImageMapGun,
    ImageBalloon,
    ImageGround,
    ImageGrave,
    ImageSmoke,
    ImageShrapnel,
    ImageFont,
    ImageLogo,
#ifdef ROTORFRONT_DIAG
    ImageMark,  // the computer helicopter's steering marks exist only in the diagnostic build
#endif
    ImageGroupCount,
};

enum TeamImageKind {
    TeamImageChopper = 0,
    TeamImageTank,
    TeamImageVan,
    TeamImageTruck,
    TeamImageInfantry,
    TeamImageLandingPad,
    TeamImageKindCount,
};

class cImageGroup {
public:
    cImageGroup();
    ~cImageGroup();

    int LoadImage(const char* path, SDL_Surface* screen, bool useKey, uint8_t r, uint8_t g, uint8_t b);
    // In the header: the pixel tests ask for it for every pair of boxes they compare.
    SDL_Surface* GetImage(int i) const {
        return i < 0 || i >= static_cast<int>(images.size()) ? nullptr : images[static_cast<size_t>(i)];
    }
    void BlitPart(int i, SDL_Surface* dst, int x, int y, int sx, int sy, int w, int h) const;
    void Blit(int i, SDL_Surface* dst, int x, int y) const;
    void FreeImages();
    // Run-length encodes the colour key of every frame: a far cheaper blit, but SDL then keeps
    // the pixels in its own form, so only for images that are drawn and never read pixel by pixel.
    void EncodeForDrawingOnly();

    std::vector<SDL_Surface*> images;

private:
    cImageGroup(const cImageGroup&) = delete;
    cImageGroup& operator=(const cImageGroup&) = delete;
};

class cImageBank {
public:
    static cImageBank* Instance();

    int LoadAll(SDL_Surface* screen);
    int FreeAll();

    cImageGroup groups[ImageGroupCount];
    cImageGroup teamGroups[2][TeamImageKindCount];

private:
    cImageBank() {}
};

#endif
