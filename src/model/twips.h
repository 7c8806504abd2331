#pragma once
// Window sizes in twips (1/1440 inch, 15 to a pixel). A window's height in
// twips is its outer height: frame and title bar included. Where the window
// system reports no full frame (offscreen, or before the window is shown), a
// nominal frame of kNominalFramePixels is taken, as the main window and the
// run windows do.
#include <cmath>

namespace kav::twips {

inline constexpr int kPerPixel = 15;
inline constexpr int kNominalFramePixels = 26;

// Twips to whole pixels, to the nearest.
inline int ToPixels(double twips) { return static_cast<int>(std::lround(twips / kPerPixel)); }

// The frame's share of a window's outer height: what the window system
// reports (outer minus inner), or the nominal frame when it reports none or
// only a border without a title bar (the offscreen platform).
inline int FramePixels(int outerHeight, int innerHeight) {
  return outerHeight - innerHeight >= kNominalFramePixels ? outerHeight - innerHeight : kNominalFramePixels;
}

// The inner height that gives a window the outer height in twips.
inline int InnerHeight(double outerTwips, int framePixels) { return ToPixels(outerTwips) - framePixels; }

}  // namespace kav::twips
