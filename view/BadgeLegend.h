// The legend of the level badges at the right end of the title band: rows
// for Master, All Star, New Associate and the pending-order caution, each
// with its sample badges sized and worded like the boxes' badges at the
// current scale, and a caption.
#pragma once

#include "toolkit/WSCstring.h"

struct BadgeSample {
  long x = 0;
  long width = 0;
  WSCstring label;
};

struct BadgeRow {
  bool shown = false;
  long y = 0;
  int samples = 0;  // 2 for Master and All Star (short, long), else 1
  BadgeSample sample[2];
  long captionX = 0;
  long captionWidth = 0;
  const char* caption = "";
};

struct BadgeLegend {
  BadgeRow master;
  BadgeRow allStar;
  BadgeRow newcomer;
  BadgeRow caution;
};

// The rows of the legend from the scale, pix_width, the caption language
// and the flags enrlvl_invisible, ma_invisible, title_caution_flag and
// qv_invisible.
BadgeLegend BadgeLegendLayout();
// Draws the rows that are shown; white backgrounds on page 1 of a tree of
// two or more pages.
void DrawBadgeLegend(const BadgeLegend& legend);
