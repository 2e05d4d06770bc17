#include "frame/pixel_fill.h"

#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "frame/numeric.h"

namespace {

// The whole screen's bytes to 0. glibc's memset clears it with `rep stosb` on a desktop, which
// an instruction count (callgrind, the desktop's measure) charges a byte at a time: sixteen-byte
// stores cost the processor no more and count as the stores they are. On the handheld the screen
// lies outside the data cache, and each store instruction goes to memory as a burst of its own:
// one of many registers moves several times what the C library's two-register stores do for
// little more than the cost of one.
void ClearBytes(void* pixels, size_t bytes) {
#if defined(__SSE2__)
    __m128i* p = static_cast<__m128i*>(pixels);
    const __m128i zero = _mm_setzero_si128();
    size_t blocks = bytes / 64;
    for (size_t i = 0; i < blocks; ++i, p += 4) {
        _mm_storeu_si128(p, zero);
        _mm_storeu_si128(p + 1, zero);
        _mm_storeu_si128(p + 2, zero);
        _mm_storeu_si128(p + 3, zero);
    }
    std::memset(p, 0, bytes % 64);
#elif defined(__arm__) && !defined(__thumb__)
    // Eleven registers: all that the compiler leaves an asm beside its two operands and the
    // frame pointer, each store well within the sixteen words the write buffer holds.
    const size_t kBlockBytes = 44;
    size_t blocks = bytes / kBlockBytes;
    if (reinterpret_cast<uintptr_t>(pixels) % 4 != 0 || blocks == 0) {
        std::memset(pixels, 0, bytes);
        return;
    }
    uint32_t* p = static_cast<uint32_t*>(pixels);
    asm volatile(
        "mov r2, #0\n\t"
        "mov r3, #0\n\t"
        "mov r4, #0\n\t"
        "mov r5, #0\n\t"
        "mov r6, #0\n\t"
        "mov r7, #0\n\t"
        "mov r8, #0\n\t"
        "mov r9, #0\n\t"
        "mov r10, #0\n\t"
        "mov r12, #0\n\t"
        "mov lr, #0\n"
        "1:\n\t"
        "stmia %0!, {r2-r10, r12, lr}\n\t"
        "subs %1, %1, #1\n\t"
        "bne 1b"
        : "+r"(p), "+r"(blocks)
        :
        : "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10", "r12", "lr", "cc", "memory");
    std::memset(p, 0, bytes % kBlockBytes);
#else
    std::memset(pixels, 0, bytes);
#endif
}

// The pixels may be written: a surface that must be locked is locked now, unless it already is.
bool Open(SDL_Surface* s) {
    if (SDL_MUSTLOCK(s) && !s->locked && SDL_LockSurface(s) != 0) return false;
    return s->pixels != nullptr;
}

// r clipped to the surface's clip rectangle, as the library clips a fill; false when nothing is
// left.
bool Clipped(const SDL_Surface* dst, const SDL_Rect& r, int& x0, int& y0, int& x1, int& y1) {
    const SDL_Rect& clip = dst->clip_rect;
    x0 = Max(static_cast<int>(r.x), static_cast<int>(clip.x));
    y0 = Max(static_cast<int>(r.y), static_cast<int>(clip.y));
    x1 = Min(static_cast<int>(r.x) + static_cast<int>(r.w), static_cast<int>(clip.x) + static_cast<int>(clip.w));
    y1 = Min(static_cast<int>(r.y) + static_cast<int>(r.h), static_cast<int>(clip.y) + static_cast<int>(clip.h));
    return x0 < x1 && y0 < y1;
}

}  // namespace

void FillRect(SDL_Surface* dst, SDL_Rect r, Uint32 colour) {
    if (!dst || dst->format->BytesPerPixel != 2 || !Open(dst)) {
        SDL_FillRect(dst, &r, colour);
        return;
    }
    int x0, y0, x1, y1;
    if (!Clipped(dst, r, x0, y0, x1, y1)) return;
    Uint16 value = static_cast<Uint16>(colour);
    Uint8* row = static_cast<Uint8*>(dst->pixels) + y0 * dst->pitch + x0 * 2;
    for (int y = y0; y < y1; ++y, row += dst->pitch) {
        Uint16* p = reinterpret_cast<Uint16*>(row);
        for (int x = x0; x < x1; ++x) *p++ = value;
    }
}

void FillPixel(SDL_Surface* dst, int x, int y, Uint32 colour) {
    if (!dst || dst->format->BytesPerPixel != 2 || !Open(dst)) {
        SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
        SDL_FillRect(dst, &r, colour);
        return;
    }
    const SDL_Rect& clip = dst->clip_rect;
    if (x < clip.x || y < clip.y || x >= clip.x + clip.w || y >= clip.y + clip.h) return;
    Uint16* row = reinterpret_cast<Uint16*>(static_cast<Uint8*>(dst->pixels) + y * dst->pitch);
    row[x] = static_cast<Uint16>(colour);
}

// The rows lie back to back when the pitch is the width; a clip rectangle narrower than the
// surface is left to the library, which fills that alone.
void ClearSurface(SDL_Surface* dst) {
    if (!dst) return;
    const SDL_Rect& clip = dst->clip_rect;
    bool whole = clip.x == 0 && clip.y == 0 && clip.w == dst->w && clip.h == dst->h &&
                 dst->pitch == dst->w * dst->format->BytesPerPixel;
    if (!whole || !Open(dst)) {
        SDL_FillRect(dst, nullptr, 0);
        return;
    }
    ClearBytes(dst->pixels, static_cast<size_t>(dst->pitch) * static_cast<size_t>(dst->h));
}
