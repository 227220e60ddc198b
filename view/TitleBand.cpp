/*
 * Draws the title band at fixed pixels at the top of the drawing area. It shows the selected
 * period block, the title_cm, title_cno and title_name texts, orange notes on level depth and leg
 * filters, the four legend capsules, and the member and badge legends. The page label is drawn
 * separately by DrawTitle_Page. Captions switch on title_language: 1 is English and any other
 * value Japanese. DrawTitle_Cell paints a capsule in layers — fill polygon, thick coloured
 * outline, thin black outline, optional white strips, then the caption — so each layer covers the
 * ones before it.
 */
#include "view/TitleBand.h"

#include "data/HtmData.h"
#include "toolkit/WSCvdrawingArea.h"
#include "view/BadgeLegend.h"
#include "view/BoxText.h"
#include "view/PageTable.h"
#include "view/TitleToday.h"
#include "view/ViewState.h"
#include "view/ViewWidgets.h"

const char* const kTitleCaptionLine = "Tessimo  downline tree";

namespace {

// One capsule of the colour legend with its captions in both languages.
struct LegendCell {
  long x, y, w, h;
  const char* japanese;
  const char* english;
  const char* lineColour;
  const char* fillColour;
};
// The capsules sit 10 pixels apart along y 28. Only the last one fills with its line colour, and
// DrawTitle sets hatch pattern 1 before drawing it.
constexpr LegendCell kLegendCells[4] = {
    {323, 28, 150, 22, " 1～99ポイント", " 1 to 99 points", "#ffe900", "#ffffff"},
    {483, 28, 176, 22, " QV 100ポイント以上", " QV 100 pts. or More", "#00ac00", "#ffffff"},
    {669, 28, 150, 22, " 代金決済と出荷待", " Exception Status", "#bf5b00", "#ffffff"},
    {829, 28, 100, 22, "解 約", "Terminated", "#6a6a6a", "#6a6a6a"},
};

// Appends a note: its prefix and the text, a text of more than 10
// characters broken once after its 10th, on a line of its own.
void AppendLegNote(WSCstring* notes, const WSCstring& legs, const char* prefix) {
  // Example: a 14-character text becomes its first 10 characters, a line break and its last 4.
  if (legs.getChars() < 1) return;
  if (notes->getChars() > 0) *notes << "\n";
  WSCstring copy = legs;
  if (copy.getChars() > 10) copy.insertString(10, "\n");
  *notes << prefix << copy;
}

// A rectangle filled as a polygon with corners (x1, y1) and (x2, y2).
void FillCorners(long x1, long y1, long x2, long y2) {
  const WSCpoint corners[4] = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}};
  view_area->drawFillPoly(corners, 4);
}

void DrawMemberLegend() {
  // The outer hexagon is filled white, then outlined black after the 2-pixel blue inner hexagon,
  // so the blue ring sits just inside the black edge.
  static const WSCpoint kOuter[6] = {{946, 30},  {939, 38},  {946, 46},
                                     {1007, 46}, {1014, 38}, {1007, 30}};
  static const WSCpoint kInner[6] = {{947, 31},  {940, 38},  {947, 45},
                                     {1006, 45}, {1013, 38}, {1006, 31}};
  view_area->setLineWidth(1);
  view_area->setBackColor("#ffffff");
  view_area->setHatchPattern(0);
  view_area->setForeColor("#ffffff");
  view_area->drawFillPoly(kOuter, 6);
  view_area->setForeColor("#00bfff");
  view_area->setLineWidth(2);
  view_area->drawPoly(kInner, 6);
  view_area->setForeColor("#000000");
  view_area->setLineWidth(1);
  view_area->drawPoly(kOuter, 6);
  view_area->drawString(946, 30, 65, 16, 0, 2, title_language == 1 ? "Member" : "メンバー");
  view_area->setBackColor("#ffffff");
  view_area->setLineWidth(1);
}

}  // namespace

WSCstring TitleNotes(const WSCstring& levelDepth, const WSCstring& legFilter,
                     const WSCstring& invalidLegs, int language) {
  const bool english = language == 1;
  WSCstring notes;
  // Level depth comes first with no break. Each leg note then starts on a line of its own.
  if (levelDepth.getChars() >= 1)
    notes << (english ? "View Level Limit: " : "表示レベルの深さ＝") << levelDepth;
  AppendLegNote(&notes, legFilter, english ? "View Leg Number: " : "表示レッグ番号＝");
  AppendLegNote(&notes, invalidLegs, english ? "Invalid Leg Number: " : "無効レッグ番号＝");
  return notes;
}

WSCstring TitlePageLabel(int n, int max, int language) {
  WSCstring label;
  // Example: "Page2/5" in English and "2/5頁" otherwise.
  if (language == 1)
    label << "Page" << n << "/" << max;
  else
    label << n << "/" << max << "頁";
  return label;
}

PeriodBlockTexts SelectedPeriodBlock() {
  const BusinessPeriod& period = SelectedBusinessPeriod();
  // The block holds pointers into the selected period, which DrawTitle dereferences when it draws.
  return {period.number, period.year, period.dates};
}

void DrawTitle_Cell(long x, long y, long w, long h, WSCstring text, WSCstring lineColour,
                    WSCstring fillColour) {
  // Worked numbers for the first capsule (323, 28, 150, 22): q1 is 5, q3 is 16 and half is 11,
  // with the centre at (398, 39).
  const long cx = x + w / 2;
  const long cy = y + h / 2;
  const long q1 = h / 4;
  const long q3 = 3 * h / 4;
  const long half = h / 2;

  view_area->setForeColor(fillColour.getString());
  view_area->setBackColor(fillColour.getString());
  // The octagon cuts off the rounded ends at a fifth of the width from each side, so the fill
  // stays inside the arcs drawn next.
  const WSCpoint fill[8] = {
      {x + 2, y + q1 + 1},
      {x + 2, y + q3 - 1},
      {x + 2 + (w - 3) / 5, y + 2 * half - 4},
      {x + 2 + 4 * (w - 3) / 5, y + 2 * half - 4},
      {x + w - 2, y + q3 - 2},
      {x + w - 2, y + q1 + 2},
      {x + 1 + 4 * (w - 2) / 5, y + 3},
      {x + 1 + (w - 2) / 5, y + 3},
  };
  view_area->drawFillPoly(fill, 8);

  // The thick coloured outline lies a pixel or two inside the thin black outline drawn after it.
  view_area->setForeColor(lineColour.getString());
  view_area->setLineWidth(3);
  view_area->drawArc(x + 1, y + 1, w - 2, half, 0, 11520);
  view_area->drawLine(x + 2, y + q1 + 1, x + 2, y + q3 - 1);
  view_area->drawLine(x + w - 2, y + q1 + 2, x + w - 2, y + q3 - 2);
  view_area->drawArc(x + 2, y + half - 1, w - 3, half - 1, 11520, 11520);

  view_area->setLineWidth(1);
  view_area->setForeColor("#000000");
  view_area->setBackColor("#ffffff");
  view_area->drawArc(x, y, w, half, 0, 11520);
  view_area->drawLine(x, y + q1, x, y + q3);
  view_area->drawLine(x + w, y + q1 + 1, x + w, y + q3);
  view_area->drawArc(x, y + half, w, half, 11520, 11520);

  // For the first capsule the white band is h/7 = 3 pixels either side of the centre (y 36..41)
  // and spans the full width.
  if (lineColour.isExist("#bf5b00") >= 0) {
    view_area->setHatchPattern(0);
    view_area->setForeColor("#ffffff");
    FillCorners(x - 1, cy - h / 7, x + w + 1, cy + h / 7 - 1);
    view_area->setForeColor("#000000");
  }
  // This capsule is filled grey, so white boxes are cleared behind the caption. For Japanese there
  // is one box per word split at the space. Example for "解 約" (5 bytes, first word 2): one box
  // from cx-18 to cx-5 and one from cx+2 to cx+14.
  if (lineColour.isExist("#6a6a6a") >= 0) {
    view_area->setHatchPattern(0);
    view_area->setForeColor("#ffffff");
    if (title_language == 1) {
      const long t = 7 * SjisBytes(text) / 2;
      FillCorners(cx - t, cy - 4, cx + t - 5, cy + 5);
    } else {
      const long whole = 6 * SjisBytes(text);
      const long first = 6 * SjisBytes(text.getWord(0, " "));
      FillCorners(cx - first - 6, cy - 6, cx - 5, cy + 6);
      FillCorners(cx + 2, cy - 6, cx - first + whole - 4, cy + 6);
    }
    view_area->setForeColor("#000000");
  }
  // The caption is drawn last, on top of the strips.
  view_area->drawString(x, y, w, h, 0, 2, text);
}

void DrawTitle() {
  const WSCstring notes =
      TitleNotes(dat.levelDepth, dat.legFilter, dat.invalidLegs, title_language);
  const BadgeLegend legend = BadgeLegendLayout();

  view_area->setForeColor("#000000");
  view_area->setBackColor("#ffffff");
  view_area->setLineWidth(1);
  const PeriodBlockTexts block = SelectedPeriodBlock();
  view_area->drawFillString(36, 28, 100, 35, 7, 4, *block.number);
  view_area->drawFillString(36, 60, 100, 22, 4, 3, *block.year);
  view_area->drawString(33, 85, 106, 15, 2, 2, *block.dates);
  view_area->drawRect(48, 28, 76, 54);

  view_area->drawRect(140, 29, 173, 20);
  view_area->drawString(140, 29, 173, 20, 0, 2, title_cm);
  view_area->drawString(140, 8, 290, 20, 0, 6, kTitleCaptionLine);

  view_area->setForeColor("#ff6633");
  view_area->setBackColor("#ffffff");
  // A one-line note uses a 24-pixel box; two or more lines use a 75-pixel box with a different
  // alignment.
  if (notes.getLines() < 2)
    view_area->drawString(1038, 25, 236, 24, 1, 0, notes);
  else
    view_area->drawString(1038, 25, 236, 75, 1, 5, notes);

  view_area->setForeColor("#000000");
  view_area->setLineWidth(3);
  for (int k = 0; k < 4; ++k) {
    const LegendCell& c = kLegendCells[k];
    // Hatch 1 stays set after the loop until DrawTitle_Cell's grey branch and DrawMemberLegend set
    // it back to 0.
    if (k == 3) view_area->setHatchPattern(1);
    DrawTitle_Cell(c.x, c.y, c.w, c.h, title_language == 1 ? c.english : c.japanese, c.lineColour,
                   c.fillColour);
  }

  DrawMemberLegend();
  DrawBadgeLegend(legend);

  // Clears the area under the customer number before drawing it.
  view_area->setForeColor("#ffffff");
  view_area->drawFillRect(140, 54, 100, 12);
  view_area->setForeColor("#000000");
  view_area->setBackColor("#ffffff");
  view_area->drawString(140, 50, 100, 20, 4, 0, title_cno);
  view_area->drawString(140, 70, 430, 27, 6, 0, title_name);

  DrawTitle_Today();
}

void DrawTitle_Page() {
  const int n = PageNumber();
  // No label is drawn for a one-page tree or when no numbered page is on screen.
  if (title_page_max <= 1 || n <= 0 || n > title_page_max) return;
  const WSCstring label = TitlePageLabel(n, title_page_max, title_language);
  view_area->setForeColor("#000000");
  view_area->setBackColor("#ffffff");
  view_area->drawString(39, 105, 96, 20, 3, 2, label);
  const long b = SjisBytes(label);
  // Double underline centred at x 87, 5 pixels per byte on each side. For example, "2/5頁" is 5
  // bytes and gives a line from 62 to 112.
  view_area->drawLine(87 - 5 * b, 125, 87 + 5 * b, 125);
  view_area->drawLine(87 - 5 * b, 127, 87 + 5 * b, 127);
}
