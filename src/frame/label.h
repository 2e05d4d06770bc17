// One line of upper-case text in the 5x5 bitmap font, drawn in screen coordinates.
#ifndef ROTORFRONT_FRAME_LABEL_H
#define ROTORFRONT_FRAME_LABEL_H

#include <string>

#include "frame/renderable.h"

class cLabel : public cRenderable {
public:
    cLabel(float x, float y, int layer);
    ~cLabel() override;

    void SetText(const char* text);
    void SetText(const std::string& text);

    void Draw(float camX, float camY, SDL_Surface* dst) override;
    int Update(int dt) override;
    int GetWidth() const override;
    int GetHeight() const override;

    std::string text;
    int letterGap;

private:
    void UpperCase();
};

// Centres any renderable horizontally on the screen, keeping its y.
void CentreX(cRenderable& r);

#endif
