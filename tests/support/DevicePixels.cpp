/*
 * Measures how a picture drawn at an integer device pixel ratio differs from the same picture at
 * ratio 1. Each area pixel maps to a ratio × ratio block of device pixels, so the helpers read
 * `picture` in device coordinates while the public functions walk `box` in area pixels.
 */
#include "support/DevicePixels.h"

#include <cstdint>

namespace support {

namespace {

// Whether every device pixel of the block of pixel (x, y) is `colour`.
bool blockIs(const tk::seam::ShownImage& picture, int ratio, long x, long y, std::uint32_t colour) {
  // For ratio 2, pixel (3, 1) covers device pixels x 6 to 7 and y 2 to 3.
  for (int dy = 0; dy < ratio; ++dy) {
    for (int dx = 0; dx < ratio; ++dx) {
      if (picture.at(static_cast<int>(x * ratio + dx), static_cast<int>(y * ratio + dy)) != colour)
        return false;
    }
  }
  return true;
}

// The block's top-left device pixel, used as the colour the whole block is tested against.
std::uint32_t blockCorner(const tk::seam::ShownImage& picture, int ratio, long x, long y) {
  return picture.at(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
}

constexpr std::uint32_t kWhite = 0xffffff;

bool blockInked(const tk::seam::ShownImage& picture, int ratio, long x, long y) {
  return !blockIs(picture, ratio, x, y, kWhite);
}

// Whether `inked` holds for a pixel within one pixel of (x, y).
template <class Inked>
bool inkNear(long x, long y, Inked inked) {
  // The 3 × 3 neighbourhood includes (x, y) itself, so ink at the same pixel in both pictures
  // never counts as apart.
  for (long dy = -1; dy <= 1; ++dy) {
    for (long dx = -1; dx <= 1; ++dx) {
      if (inked(x + dx, y + dy)) return true;
    }
  }
  return false;
}

}  // namespace

long inkApart(const tk::seam::ShownImage& one, const tk::seam::ShownImage& picture, int ratio,
              const AreaBox& box) {
  // Pixels outside a picture read as uninked, so `box` may reach past either picture.
  const auto inOne = [&](long x, long y) {
    return x >= 0 && y >= 0 && x < one.width && y < one.height &&
           one.at(static_cast<int>(x), static_cast<int>(y)) != kWhite;
  };
  const auto inPicture = [&](long x, long y) {
    return x >= 0 && y >= 0 && x * ratio < picture.width && y * ratio < picture.height &&
           blockInked(picture, ratio, x, y);
  };
  long apart = 0;
  for (long y = box.y0; y < box.y1; ++y) {
    for (long x = box.x0; x < box.x1; ++x) {
      // A pixel inked in both pictures has ink near it in each, so each pixel adds at most one.
      apart += inOne(x, y) && !inkNear(x, y, inPicture);
      apart += inPicture(x, y) && !inkNear(x, y, inOne);
    }
  }
  return apart;
}

long pixelsDrawnOtherwise(const tk::seam::ShownImage& one, const tk::seam::ShownImage& picture,
                          int ratio, const AreaBox& box) {
  long otherwise = 0;
  for (long y = box.y0; y < box.y1; ++y) {
    for (long x = box.x0; x < box.x1; ++x)
      otherwise += !blockIs(picture, ratio, x, y, one.at(static_cast<int>(x), static_cast<int>(y)));
  }
  return otherwise;
}

double enlargedEdgeBlocks(const tk::seam::ShownImage& picture, int ratio, const AreaBox& box) {
  long edge = 0, enlarged = 0;
  // Stopping one short of the right and bottom edges keeps the neighbours at x + 1 and y + 1
  // inside `box`.
  for (long y = box.y0; y + 1 < box.y1; ++y) {
    for (long x = box.x0; x + 1 < box.x1; ++x) {
      const std::uint32_t colour = blockCorner(picture, ratio, x, y);
      const bool whole = blockIs(picture, ratio, x, y, colour);
      if (whole && blockIs(picture, ratio, x + 1, y, colour) &&
          blockIs(picture, ratio, x, y + 1, colour))
        continue;
      ++edge;
      enlarged += whole;
    }
  }
  // For example, 4 edge blocks of which 3 are whole gives 75; the -1 case avoids dividing by zero.
  return edge == 0 ? -1 : 100.0 * static_cast<double>(enlarged) / static_cast<double>(edge);
}

}  // namespace support
