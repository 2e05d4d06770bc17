// The base of everything drawn: position and velocity in float pixels, a frame of an image
// group, a visible flag and a draw layer it joins when built and leaves when destroyed.
#ifndef ROTORFRONT_FRAME_RENDERABLE_H
#define ROTORFRONT_FRAME_RENDERABLE_H

#include <SDL.h>

#include <cstdint>

#include "frame/destructible.h"
#include "frame/draw_layer.h"
#include "frame/image_bank.h"
#include "frame/layer_list.h"
#include "frame/vector2.h"

// The battlefield's ground line and the top line that nothing flies above.
const int GroundLineY = 236;
const int TopLineY = 20;

// The first and last pixel column (or row) of the battlefield an object covers: its position, and
// its position plus its size less one, each truncated toward zero, as the pixel tests take them.
// Drawing truncates the position less the camera's instead, so an object at a fraction of a pixel
// may show a column off these.
struct cPixelSpan {
    int first, last;
};

// Where a segment could still cross a box grown by a margin, in whole pixels, with room to spare
// for the rounding of the crossing points (a few thousandths of a pixel on any battlefield).
struct cSegmentReach {
    cSegmentReach(const cVector2& p1, const cVector2& p2, float margin);
    // An object whose position truncates to (x, y) lies wholly beyond it when x >= beyondRight,
    // x + width <= beforeLeft, and likewise down the rows.
    int beforeLeft, beyondRight, beforeTop, beyondBottom;
};

class cRenderable : public cDestructible {
public:
    cRenderable(int layer, ImageGroupId group, float x, float y, int frame);
    cRenderable(int layer, cImageGroup* group, float x, float y, int frame);
    cRenderable(int layer, int team, TeamImageKind kind, float x, float y, int frame);
    ~cRenderable() override;

    virtual void Draw(float camX, float camY, SDL_Surface* dst);
    // Returns 1 when the object is done and its owner should delete it.
    virtual int Update(int dt);
    virtual int GetWidth() const;
    virtual int GetHeight() const;
    virtual void SetVelocity(float vx, float vy);
    virtual void SetVelocity(const cVector2& v);
    virtual bool IsOpaqueAt(int px, int py) const;

    void SetLayer(int newLayer);
    void SetPosition(float x, float y);
    void SetPosition(const cVector2& p);
    void Move(float dx, float dy);
    void SetImageGroup(cImageGroup* group);
    void KeepInsideWorld(float& overX, float& overY);
    bool CollidesWith(const cRenderable& other) const;
    bool SegmentHitsBox(const cVector2& p1, const cVector2& p2, float margin) const;
    // True only where SegmentHitsBox would answer false for the segment the reach was made of; a
    // few integer compares, where SegmentHitsBox works its box out in float.
    bool BeyondReach(const cSegmentReach& reach) const;
    // Worked out again only when the position or the size across (down) has changed since the
    // last call: a projectile tests itself against every target each frame, and most pairs are
    // told apart by their columns.
    const cPixelSpan& Columns() const;
    const cPixelSpan& Rows() const;

    cImageGroup* imageGroup;
    cVector2 position;
    cVector2 velocity;
    int frame;
    bool visible;
    int layer;
    // The display's bookkeeping, so that joining a layer costs no allocation and leaving one of
    // thousands is not a walk through it: the object's own entry, the layer whose list holds it
    // (NoLayer while it is in none), and how many more entries the display made for the object.
    cLayerEntry layerEntry = {nullptr, nullptr, nullptr};
    int displayLayer = NoLayer;
    int extraEntries = 0;

protected:
    // The shown frame's size, in the header so that classes whose size is always their frame's
    // can bind it statically in their many tests.
    int ImageWidth() const {
        SDL_Surface* s = CurrentImage();
        return s ? s->w : 0;
    }
    int ImageHeight() const {
        SDL_Surface* s = CurrentImage();
        return s ? s->h : 0;
    }

private:
    void Build(int startLayer, cImageGroup* group, float x, float y, int startFrame);

    // A span of Columns or Rows and what it was worked out from; a size of -1 matches no object.
    struct cSpanCache {
        cPixelSpan span = {0, 0};
        uint32_t from = 0;  // the coordinate's bits
        int size = -1;
    };
    static const cPixelSpan& Span(cSpanCache& cache, float from, int size);
    mutable cSpanCache columns, rows;
    SDL_Surface* CurrentImage() const { return imageGroup ? imageGroup->GetImage(frame) : nullptr; }
};

cVector2 CentreOffset(const cRenderable& a, const cRenderable& b);
// CentreOffset(a, b).x to the last bit, for the many tests along the battlefield alone: the rows
// are not worked out.
float CentreOffsetX(const cRenderable& a, const cRenderable& b);
// The centre's x alone: CentreOffsetX(a, b) is CentreAcross(b) - CentreAcross(a), so a scan of
// many units works its own out once.
float CentreAcross(const cRenderable& r);
float CentreDistance(const cRenderable& a, const cRenderable& b);
float CentreDistanceSquared(const cRenderable& a, const cRenderable& b);
bool SurfacePixelOpaque(SDL_Surface* s, int x, int y);
bool RectsOverlap(SDL_Rect a, SDL_Rect b);

#endif
