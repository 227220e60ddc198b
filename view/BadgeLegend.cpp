/*
 * Lays out and draws the badge legend in pixels. BadgeLegendLayout places a column 174 pixels left
 * of pix_width, with rows from y 28 in steps of 19. Master comes first, only while ma_invisible is
 * false, then All Star, then new, then the caution row, which sits at y 54 when the level rows are
 * hidden. It reads flags that the box drawing sets: ma_invisible, cleared by badgeOf, and
 * title_caution_flag, set by MakePointsText. DrawBadgeLegend paints in passes (white backgrounds,
 * filled samples in the boxes' badge colours, frames, then captions), so frames lie over fills.
 */
#include "view/BadgeLegend.h"

#include "toolkit/WSCvdrawingArea.h"
#include "view/PageTable.h"
#include "view/ViewCoord.h"
#include "view/ViewState.h"
#include "view/ViewWidgets.h"

namespace {

constexpr long kSampleHeight = 14;

// Sample widths in draw units, and the fixed widths of the large and the
// small legend.
enum Sample { kShort, kLong, kCaution };
constexpr long kDrawWidth[3] = {16, 32, 39};
constexpr long kLargeWidth[3] = {16, 32, 39};
constexpr long kSmallWidth[3] = {9, 16, 28};

// The large test comes first. Past 200 pixels per 200 draw units the fixed large widths apply; at
// 49 pixels or less per 100 the small ones apply; otherwise the draw width is scaled by
// ww_draw2pix.
long SampleWidth(Sample s, long long w100, long long w200) {
  if (w200 > 200) return kLargeWidth[s];
  if (w100 <= 49) return kSmallWidth[s];
  return static_cast<long>(ww_draw2pix(kDrawWidth[s], 2));
}

// The short and long labels of a level whose wide form is `wide` ("MA") and
// narrow form `narrow` ("M").
void LevelLabels(long long w100, const char* wide, const char* narrow, WSCstring* shortLabel,
                 WSCstring* longLabel) {
  *shortLabel = w100 > 85 ? wide : narrow;
  *longLabel = "新";
  // The two-letter form needs more than 85 pixels per 100 draw units. For example, 90 gives MA and
  // 新MA, 60 gives M and 新M, and 40 gives M and 新.
  if (w100 > 49) *longLabel << *shortLabel;
}

// A row of the short and the long sample of a level.
void LevelRow(BadgeRow* row, long x0, long y, long shortWidth, long longWidth,
              const WSCstring& shortLabel, const WSCstring& longLabel, const char* caption) {
  row->shown = true;
  row->y = y;
  row->samples = 2;
  row->sample[0] = {x0, shortWidth, shortLabel};
  // The long sample starts 6 pixels after the short one, and the caption starts 2 pixels after the
  // long sample. With widths 16 and 32 that gives x0, x0+22 and x0+56.
  row->sample[1] = {x0 + shortWidth + 6, longWidth, longLabel};
  row->captionX = x0 + shortWidth + longWidth + 8;
  row->captionWidth = 72;
  row->caption = caption;
}

// A row of one sample.
void SingleRow(BadgeRow* row, long x0, long y, long width, const WSCstring& label,
               const char* caption) {
  row->shown = true;
  row->y = y;
  row->samples = 1;
  row->sample[0] = {x0, width, label};
  row->captionX = x0 + width + 2;
  row->captionWidth = 108;
  row->caption = caption;
}

void FillSample(const BadgeSample& s, long y) {
  view_area->drawFillString(s.x, y, s.width, kSampleHeight, 0, 2, s.label);
}

void FrameSamples(const BadgeRow& row) {
  if (!row.shown) return;
  for (int k = 0; k < row.samples; ++k)
    view_area->drawRect(row.sample[k].x, row.y, row.sample[k].width, kSampleHeight + 1);
}

}  // namespace

BadgeLegend BadgeLegendLayout() {
  BadgeLegend legend;
  const long x0 = static_cast<long>(pix_width - 174);
  const long long w100 = w_draw2pix(100);
  const long long w200 = w_draw2pix(200);
  const bool english = title_language == 1;
  const long shortWidth = SampleWidth(kShort, w100, w200);
  const long longWidth = SampleWidth(kLong, w100, w200);

  const bool cautionShown = title_caution_flag && !qv_invisible;
  const WSCstring cautionLabel = english ? "ex." : (w100 > 85 ? "(注意)" : "(注)");
  long cautionY = 54;

  if (!enrlvl_invisible) {
    long y = 28;
    WSCstring shortLabel, longLabel;
    if (!ma_invisible) {
      LevelLabels(w100, "MA", "M", &shortLabel, &longLabel);
      LevelRow(&legend.master, x0, y, shortWidth, longWidth, shortLabel, longLabel,
               english ? "Master" : "マスター");
      y += 19;
    }
    LevelLabels(w100, "AS", "A", &shortLabel, &longLabel);
    LevelRow(&legend.allStar, x0, y, shortWidth, longWidth, shortLabel, longLabel,
             english ? "All Star" : "オールスター");
    y += 19;
    const WSCstring newLabel = (!english && w100 > 85) ? "新規" : "新";
    SingleRow(&legend.newcomer, x0, y, longWidth, newLabel,
              english ? "New Associate" : "新規アソシエート");
    cautionY = y + 19;
  }
  if (cautionShown)
    SingleRow(&legend.caution, x0, cautionY, SampleWidth(kCaution, w100, w200), cautionLabel,
              english ? "Exception Status" : "代金決済と出荷待");
  return legend;
}

void DrawBadgeLegend(const BadgeLegend& legend) {
  const BadgeRow* rows[4] = {&legend.master, &legend.allStar, &legend.newcomer, &legend.caution};

  view_area->setForeColor("#ffffff");
  if (PageNumber() == 1) {
    // On page 1 each shown row gets a white background under its samples, 108 pixels wide from its
    // first sample.
    for (const BadgeRow* row : rows)
      if (row->shown) view_area->drawFillRect(row->sample[0].x, row->y, 108, kSampleHeight);
  }

  if (legend.master.shown) {
    view_area->setForeColor("#ffffff");
    view_area->setBackColor("#0099ff");
    FillSample(legend.master.sample[0], legend.master.y);
    FillSample(legend.master.sample[1], legend.master.y);
  }
  if (legend.allStar.shown) {
    view_area->setForeColor("#ffffff");
    view_area->setBackColor("#ff69b4");
    FillSample(legend.allStar.sample[0], legend.allStar.y);
    FillSample(legend.allStar.sample[1], legend.allStar.y);
  }
  if (legend.newcomer.shown) {
    view_area->setForeColor("#000000");
    view_area->setBackColor("#ffeacc");
    FillSample(legend.newcomer.sample[0], legend.newcomer.y);
  }
  if (legend.caution.shown) {
    view_area->setForeColor("#000000");
    view_area->setBackColor("#ffffff");
    FillSample(legend.caution.sample[0], legend.caution.y);
  }

  view_area->setForeColor("#000000");
  // FrameSamples skips hidden rows. Frames are 15 pixels tall, one more than the fills.
  FrameSamples(legend.master);
  FrameSamples(legend.allStar);
  FrameSamples(legend.newcomer);
  if (legend.caution.shown) {
    // The caution frame takes the same colour that drawActivity uses for a caution outline.
    view_area->setForeColor("#bf5b00");
    FrameSamples(legend.caution);
  }

  view_area->setForeColor("#000000");
  view_area->setBackColor("#ffffff");
  for (const BadgeRow* row : rows)
    if (row->shown)
      view_area->drawString(row->captionX, row->y, row->captionWidth, kSampleHeight, 0, 0,
                            row->caption);
}
