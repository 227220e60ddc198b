// The test seam's pictures taken from Qt images (toolkit/qt/seam/Grab.cpp).
#pragma once

#include <QImage>

#include "toolkit/WStestSeam.h"

namespace tk::seam {

// Every pixel of `image`, in its own (device) pixels.
ShownImage shownImageOf(const QImage& image);

}  // namespace tk::seam
