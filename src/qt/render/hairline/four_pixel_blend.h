#pragma once

#include <QRgb>
#include <QtGlobal>

#if defined(__SSE2__)
#include <emmintrin.h>

namespace wulff {

// Blends four ARGB32-premultiplied pixels towards one opaque colour, each by its own share a of
// 0 to 255, in one go: channel = (colour * a + pixel * (255 - a)) / 255, rounded exactly as the
// hairline painter's one-pixel blend, so a share of 0 leaves the pixel and 255 gives the colour.
// Only where the target has SSE2, as every x86-64 has.
class FourPixelBlend {
 public:
  explicit FourPixelBlend(QRgb colour)
      : colour_(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), _mm_setzero_si128())) {}

  // Four pixels side by side.
  void operator()(QRgb* pixels, int a0, int a1, int a2, int a3) const {
    auto* const line = reinterpret_cast<__m128i*>(pixels);
    _mm_storeu_si128(line, blend(_mm_loadu_si128(line), _mm_setr_epi32(a0, a1, a2, a3)));
  }

  // Four pixels one above the other, `step` pixels apart.
  void operator()(QRgb* pixels, qsizetype step, int a0, int a1, int a2, int a3) const {
    const __m128i four =
        _mm_setr_epi32(static_cast<int>(pixels[0]), static_cast<int>(pixels[step]),
                       static_cast<int>(pixels[2 * step]), static_cast<int>(pixels[3 * step]));
    const __m128i mixed = blend(four, _mm_setr_epi32(a0, a1, a2, a3));
    pixels[0] = static_cast<QRgb>(_mm_cvtsi128_si32(mixed));
    pixels[step] = static_cast<QRgb>(_mm_cvtsi128_si32(_mm_srli_si128(mixed, 4)));
    pixels[2 * step] = static_cast<QRgb>(_mm_cvtsi128_si32(_mm_srli_si128(mixed, 8)));
    pixels[3 * step] = static_cast<QRgb>(_mm_cvtsi128_si32(_mm_srli_si128(mixed, 12)));
  }

 private:
  __m128i blend(__m128i pixels, __m128i shares) const {
    const __m128i halves = _mm_packs_epi32(shares, shares);    // a0 a1 a2 a3 a0 a1 a2 a3
    const __m128i pairs = _mm_unpacklo_epi16(halves, halves);  // a0 a0 a1 a1 a2 a2 a3 a3
    const __m128i zero = _mm_setzero_si128();
    const __m128i first_two =
        blend_two(_mm_unpacklo_epi8(pixels, zero), _mm_unpacklo_epi32(pairs, pairs));
    const __m128i last_two =
        blend_two(_mm_unpackhi_epi8(pixels, zero), _mm_unpackhi_epi32(pairs, pairs));
    return _mm_packus_epi16(first_two, last_two);
  }

  // Two pixels' channels, 16 bits each, with each channel's share.
  __m128i blend_two(__m128i dst, __m128i share) const {
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), share);
    const __m128i mix = _mm_add_epi16(_mm_mullo_epi16(colour_, share), _mm_mullo_epi16(dst, rest));
    return _mm_srli_epi16(
        _mm_add_epi16(_mm_add_epi16(mix, _mm_srli_epi16(mix, 8)), _mm_set1_epi16(128)), 8);
  }

  __m128i colour_;  // the colour's channels twice, 16 bits each
};

}  // namespace wulff
#endif
