#pragma once

#include <array>
#include <string_view>

namespace wulff {

struct PaletteColor {
  std::string_view name;
  int red, green, blue;
};

// The 16-colour palette, by index.
inline constexpr std::array<PaletteColor, 16> kPalette{{
    {"黒", 0, 0, 0},
    {"青", 0, 0, 128},
    {"緑", 0, 128, 0},
    {"シアン", 0, 128, 128},
    {"赤", 128, 0, 0},
    {"マゼンタ", 128, 0, 128},
    {"黄", 128, 128, 0},
    {"白", 192, 192, 192},
    {"灰色", 128, 128, 128},
    {"明るい青", 0, 0, 255},
    {"明るい緑", 0, 255, 0},
    {"明るいシアン", 0, 255, 255},
    {"明るい赤", 255, 0, 0},
    {"明るいマゼンタ", 255, 0, 255},
    {"明るい黄", 255, 255, 0},
    {"明るい白", 255, 255, 255},
}};

// Names of the DrawStyle values 0..6: solid, dash, dot, dash-dot, dash-dot-dot, transparent
// (nothing drawn), inside solid.
inline constexpr std::array<std::string_view, 7> kLineTypeNames{
    "実線", "鎖線", "点線", "一点鎖線", "二点鎖線", "透明", "塗りつぶし"};

}  // namespace wulff
