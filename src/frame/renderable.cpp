/*
 * Gives each drawable object its layer, position, motion and image, and answers the battle's hit
 * questions about it. Each constructor resolves an image group and calls Build, whose SetLayer
 * registers the object with cDisplay; the destructor removes it from that layer again. Collision
 * goes from cheap to costly: cached column and row spans turn most pairs away before the pixel
 * test compares image pixels with the colour key. For segments, cSegmentReach builds a loose
 * integer box once per segment, so that BeyondReach can skip objects before SegmentHitsBox does
 * the float crossing test.
 */
#include "frame/renderable.h"

#include <cmath>

#include "battle/world/world_edges.h"
#include "frame/display.h"
#include "frame/float_bits.h"
#include "frame/numeric.h"

cRenderable::cRenderable(int startLayer, ImageGroupId group, float x, float y, int startFrame)
    : imageGroup(nullptr), frame(0), visible(true), layer(NoLayer) {
    Build(startLayer, &cImageBank::Instance()->groups[group], x, y, startFrame);
}

cRenderable::cRenderable(int startLayer, cImageGroup* group, float x, float y, int startFrame)
    : imageGroup(nullptr), frame(0), visible(true), layer(NoLayer) {
    Build(startLayer, group, x, y, startFrame);
}

cRenderable::cRenderable(int startLayer, int team, TeamImageKind kind, float x, float y, int startFrame)
    : imageGroup(nullptr), frame(0), visible(true), layer(NoLayer) {
    Build(startLayer, &cImageBank::Instance()->teamGroups[team][kind], x, y, startFrame);
}

// SetLayer runs while layer is still NoLayer, so it only adds the object and removes nothing.
void cRenderable::Build(int startLayer, cImageGroup* group, float x, float y, int startFrame) {
    SetLayer(startLayer);
    imageGroup = group;
    SetPosition(x, y);
    frame = startFrame;
}

cRenderable::~cRenderable() {
    if (layer != NoLayer) cDisplay::Instance()->Remove(this, layer);
}

void cRenderable::Draw(float camX, float camY, SDL_Surface* dst) {
    // Only the horizontal overlap with the view is tested. The vertical placement is left to the
    // blit's clipping.
    if (!(Less(camX, position.x + IntToFloat(GetWidth())) && Less(position.x, camX + IntToFloat(dst->w)))) return;
    if (!imageGroup) return;
    imageGroup->Blit(frame, dst, TruncateToInt(position.x - camX), TruncateToInt(Difference(position.y, camY)));
}

int cRenderable::Update(int dt) {
    float t = IntToFloat(dt);
    // Moves by velocity times dt, with no clamping to the world. KeepInsideWorld does that when a
    // caller asks.
    Move(velocity.x * t, velocity.y * t);
    return 0;
}

int cRenderable::GetWidth() const { return ImageWidth(); }

int cRenderable::GetHeight() const { return ImageHeight(); }

void cRenderable::SetVelocity(float vx, float vy) { velocity = cVector2(vx, vy); }

void cRenderable::SetVelocity(const cVector2& v) { velocity = v; }

bool cRenderable::IsOpaqueAt(int px, int py) const {
    SDL_Surface* s = CurrentImage();
    return s ? SurfacePixelOpaque(s, px, py) : false;
}

void cRenderable::SetLayer(int newLayer) {
    // The object leaves its old layer before it joins the new one. layer is set only after the
    // Add.
    if (layer != NoLayer) cDisplay::Instance()->Remove(this, layer);
    cDisplay::Instance()->Add(this, newLayer);
    layer = newLayer;
}

void cRenderable::SetPosition(float x, float y) { position = cVector2(x, y); }

void cRenderable::SetPosition(const cVector2& p) { position = p; }

void cRenderable::Move(float dx, float dy) { position += cVector2(dx, dy); }

void cRenderable::SetImageGroup(cImageGroup* group) { imageGroup = group; }

void cRenderable::KeepInsideWorld(float& overX, float& overY) {
    int leftEdge = 0, rightEdge = 0;
    GetWorldEdges(leftEdge, rightEdge);
    int w = GetWidth(), h = GetHeight();
    float x = position.x, y = position.y;
    // The far-side overshoots are the old coordinate negated, not the distance past the edge:
    // the balloon reads a negative overY as touching the top line.
    if (x + w > rightEdge) {
        overX = x + w - rightEdge;
        x = static_cast<float>(rightEdge - w);
    } else if (x < leftEdge) {
        overX = -x;
        x = static_cast<float>(leftEdge);
    } else {
        overX = 0.0f;
    }
    if (y + h > GroundLineY) {
        overY = y + h - GroundLineY;
        y = static_cast<float>(GroundLineY - h);
    } else if (y < TopLineY) {
        overY = -y;
        y = static_cast<float>(TopLineY);
    } else {
        overY = 0.0f;
    }
    SetPosition(x, y);
}

const cPixelSpan& cRenderable::Span(cSpanCache& cache, float from, int size) {
    uint32_t bits = FloatBits(from);
    // The cache is keyed on the float's bit pattern and the size, so a repeated query returns the
    // stored span without truncating again.
    if (bits != cache.from || size != cache.size) {
        // Both ends are inclusive. For example, from = 10.7 and size = 5 give first 10 and last
        // truncate(14.7) = 14.
        cache.span = {TruncateToInt(from), TruncateToInt(from + static_cast<float>(size) - 1.0f)};
        cache.from = bits;
        cache.size = size;
    }
    return cache.span;
}

const cPixelSpan& cRenderable::Columns() const { return Span(columns, position.x, GetWidth()); }

const cPixelSpan& cRenderable::Rows() const { return Span(rows, position.y, GetHeight()); }

namespace {
// The spans are inclusive, so spans that share one pixel column are not apart.
bool Apart(const cPixelSpan& a, const cPixelSpan& b) { return a.last < b.first || a.first > b.last; }
}  // namespace

// Most pairs tested are far apart along the battlefield: the columns alone turn them away, before
// the rows are asked for.
bool cRenderable::CollidesWith(const cRenderable& other) const {
    const cPixelSpan& ax = Columns();
    const cPixelSpan& bx = other.Columns();
    if (Apart(ax, bx)) return false;
    const cPixelSpan& ay = Rows();
    const cPixelSpan& by = other.Rows();
    if (Apart(ay, by)) return false;
    int xs = Max(ax.first, bx.first), xe = Min(ax.last, bx.last);
    int ys = Max(ay.first, by.first), ye = Min(ay.last, by.last);
    for (int y = ys; y <= ye; ++y) {
        for (int x = xs; x <= xe; ++x) {
            // Each image is read in its own coordinates, offset from its span's first pixel. A hit
            // needs an opaque pixel in both images at the same screen point.
            if (IsOpaqueAt(x - ax.first, y - ay.first) && other.IsOpaqueAt(x - bx.first, y - by.first)) return true;
        }
    }
    return false;
}

// Every crossing point SegmentHitsBox works out lies on the segment, so within its bounding box
// but for rounding (thousandths of a pixel); a box more than a pixel clear of that bounding box is
// never crossed. The object's true position lies within a pixel of its truncation, and a third
// pixel of room covers the rounding of the reach itself.
cSegmentReach::cSegmentReach(const cVector2& p1, const cVector2& p2, float margin) {
    const float spare = 3.0f;
    beforeLeft = TruncateToInt(std::floor(Min(p1.x, p2.x) - margin - spare));
    beyondRight = TruncateToInt(std::ceil(Max(p1.x, p2.x) + margin + spare));
    beforeTop = TruncateToInt(std::floor(Min(p1.y, p2.y) - margin - spare));
    beyondBottom = TruncateToInt(std::ceil(Max(p1.y, p2.y) + margin + spare));
}

bool cRenderable::BeyondReach(const cSegmentReach& reach) const {
    // The sums are done in 64 bits, so a far position plus a width cannot overflow.
    int64_t x = TruncateToInt(position.x), y = TruncateToInt(position.y);
    return x >= reach.beyondRight || x + GetWidth() <= reach.beforeLeft || y >= reach.beyondBottom ||
           y + GetHeight() <= reach.beforeTop;
}

bool cRenderable::SegmentHitsBox(const cVector2& p1, const cVector2& p2, float margin) const {
    // The box is widened by margin on every side, in floats, without truncation.
    float L = position.x - margin, R = position.x + static_cast<float>(GetWidth()) + margin;
    float T = position.y - margin, B = position.y + static_cast<float>(GetHeight()) + margin;
    // A vertical segment counts only when it strictly crosses the top or bottom edge. A segment
    // that ends exactly on an edge, or lies wholly inside, gives false here.
    if (p1.x == p2.x) {
        if (!(L <= p1.x && p1.x <= R)) return false;
        float lo = Min(p1.y, p2.y), hi = Max(p1.y, p2.y);
        return (lo < T && T < hi) || (lo < B && B < hi);
    }
    if (p1.y == p2.y) {
        if (!(T <= p1.y && p1.y <= B)) return false;
        float lo = Min(p1.x, p2.x), hi = Max(p1.x, p2.x);
        return (lo < L && L < hi) || (lo < R && R < hi);
    }
    const cVector2& a = p1.x < p2.x ? p1 : p2;
    const cVector2& b = p1.x < p2.x ? p2 : p1;
    // The endpoints are ordered by x so the slope is taken left to right. For example, with a box
    // 0..10 and a segment (-5,5) to (5,15), k = 1 and yL = 10 at L = 0, which is within T..B, so
    // the result is true.
    float k = (b.y - a.y) / (b.x - a.x);
    if (a.x <= L && L <= b.x) {
        float yL = a.y + k * (L - a.x);
        if (T <= yL && yL <= B) return true;
    }
    if (a.x <= R && R <= b.x) {
        float yR = a.y + k * (R - a.x);
        if (T <= yR && yR <= B) return true;
    }
    const cVector2& t = p1.y < p2.y ? p1 : p2;
    const cVector2& u = p1.y < p2.y ? p2 : p1;
    // The endpoints are ordered by y for the top and bottom crossings. Here u.y > t.y, because
    // equal y was handled above.
    float j = (u.x - t.x) / (u.y - t.y);
    if (t.y <= T && T <= u.y) {
        float xT = t.x + j * (T - t.y);
        if (L <= xT && xT <= R) return true;
    }
    if (t.y <= B && B <= u.y) {
        float xB = t.x + j * (B - t.y);
        if (L <= xB && xB <= R) return true;
    }
    return false;
}

cVector2 CentreOffset(const cRenderable& a, const cRenderable& b) {
    cVector2 ca(a.position.x + HalfOf(a.GetWidth()), a.position.y + HalfOf(a.GetHeight()));
    cVector2 cb(b.position.x + HalfOf(b.GetWidth()), b.position.y + HalfOf(b.GetHeight()));
    // The offset points from a's centre to b's.
    return cb - ca;
}

float CentreAcross(const cRenderable& r) { return r.position.x + HalfOf(r.GetWidth()); }

float CentreOffsetX(const cRenderable& a, const cRenderable& b) { return CentreAcross(b) - CentreAcross(a); }

float CentreDistance(const cRenderable& a, const cRenderable& b) { return CentreOffset(a, b).Length(); }

float CentreDistanceSquared(const cRenderable& a, const cRenderable& b) {
    return CentreOffset(a, b).LengthSquared();
}

bool SurfacePixelOpaque(SDL_Surface* s, int x, int y) {
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return false;
    // The pixel is read with the surface's own byte width. Three-byte pixels are assembled low
    // byte first.
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    Uint32 value = 0;
    switch (s->format->BytesPerPixel) {
    case 1: value = *p; break;
    case 2: value = *reinterpret_cast<const Uint16*>(p); break;
    case 3: value = p[0] | (p[1] << 8) | (p[2] << 16); break;
    case 4: value = *reinterpret_cast<const Uint32*>(p); break;
    default: value = 0; break;
    }
    // A pixel is opaque when it differs from the format's colorkey value, and out-of-range
    // coordinates are never opaque.
    return value != s->format->colorkey;
}

bool RectsOverlap(SDL_Rect a, SDL_Rect b) {
    // The comparisons include the far edge, so rectangles that only touch still count as
    // overlapping. For example, a at x 0 with w 10 and b at x 10 overlap.
    if (b.x + b.w < a.x) return false;
    if (b.x > a.x + a.w) return false;
    if (b.y + b.h < a.y) return false;
    if (b.y > a.y + a.h) return false;
    return true;
}
