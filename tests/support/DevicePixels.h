// Pictures composed at a device pixel ratio (a HiDPI screen), held against
// the same picture at ratio 1: whether figures cover the same pixels of the
// area, and whether edges are drawn with the finer pixels or only enlarged.
#pragma once

#include "toolkit/WStestSeam.h"

namespace support {

// A box of the area's pixels, right and bottom excluded.
struct AreaBox {
  long x0, y0, x1, y1;
};

// The pixels of `box` whose ratio × ratio device pixels in `picture` (at an
// integer ratio) are not all the colour of the same pixel in `one`, the
// picture at ratio 1.
long pixelsDrawnOtherwise(const tk::seam::ShownImage& one, const tk::seam::ShownImage& picture,
                          int ratio, const AreaBox& box);

// Slopes and curves step on the finer pixels: the pixels of `box` inked
// (not white) in `one` with no ink in `picture` within one pixel of them,
// and those inked in `picture` with no ink in `one` within one pixel.
long inkApart(const tk::seam::ShownImage& one, const tk::seam::ShownImage& picture, int ratio,
              const AreaBox& box);

// Of the ratio × ratio blocks of device pixels in `box` of `picture` (at an
// integer ratio) that lie on an edge (the block and those right of and below
// it are not all of one colour), the share in percent that are one pixel
// enlarged (every device pixel of the block one colour): 100 for a picture
// composed at ratio 1 and enlarged; -1 when no block lies on an edge.
double enlargedEdgeBlocks(const tk::seam::ShownImage& picture, int ratio, const AreaBox& box);

}  // namespace support
