#pragma once

namespace kav {

// Window measures are given in twips, 1/1440 inch: 15 to a pixel.
inline constexpr int kTwipsPerPixel = 15;

}  // namespace kav
