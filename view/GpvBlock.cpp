/*
 * Draws the GPV block in two passes over the records of tree row 1. The last record goes on the
 * bottom line at y 984, and each earlier one a line higher. The first pass draws the GPV texts and
 * finds the widest one in Shift_JIS bytes. The second pass places the names in a column derived
 * from that width, so the passes must keep this order. Names are shortened by GpvName, and members
 * get a label with a pad from GpvMemberPad.
 */
#include "view/GpvBlock.h"

#include <algorithm>

#include "toolkit/WSCvdrawingArea.h"
#include "tree/TreeData.h"
#include "view/BoxText.h"
#include "view/PageTable.h"
#include "view/ViewState.h"
#include "view/ViewWidgets.h"

namespace {

constexpr long kBottomLineY = 984;
// Longer names fall back to font 0. The member pads are also sized against this limit.
constexpr long kWidestFittingName = 26;  // Shift_JIS bytes

// Replacements of the names, in this order, every occurrence each.
struct Replacement {
  const char* from;
  const char* to;
};
// The forms with a space come before the bare form, so that the space is removed with the word.
constexpr Replacement kNameReplacements[] = {
    {"有限会社 ", "㈲"}, {" 有限会社", "㈲"}, {"有限会社", "㈲"},   {"株式会社 ", "㈱"},
    {" 株式会社", "㈱"}, {"株式会社", "㈱"},  {"（メンバー）", ""}, {"(メンバー)", ""},
    {"（メンバー)", ""}, {"(メンバー）", ""},
};

}  // namespace

GpvSizeClass GpvSize(int associates) {
  // Up to four associates get font 2 with 16-pixel lines; more get font 0 with 11-pixel lines.
  if (associates <= 4) return {2, 16, 9};
  return {0, 11, 7};
}

WSCstring GpvLineText(int i) {
  WSCstring text("GPV ");
  text << (tree.*SelectedBusinessPeriod().uplineGpv)(i);
  if (SelectedPeriod() == 0) {
    // The current period adds the expected GPV in parentheses, captioned per language.
    text << (title_language == 1 ? "(TOTAL" : "(予定") << tree.Out_expectGpv(i) << ")";
  }
  return text;
}

WSCstring GpvName(WSCstring name) {
  for (const Replacement& r : kNameReplacements)
    name.replaceString(r.from, r.to);
  name.delHeadSpace();
  return name;
}

const char* GpvMemberPad(const WSCstring& name, long font, int language) {
  const long bytes = SjisBytes(name);
  // Example in language 0: a 20-byte name in font 2 gives 20+5 = 25 ≤ 26 and gets the fullwidth
  // pad, while a 22-byte name gets six spaces.
  if (language == 1) return font == 2 && bytes + 6 <= kWidestFittingName ? "      " : "       ";
  return font == 2 && bytes + 5 <= kWidestFittingName ? "　　 " : "      ";
}

void DrawTitle_Gpv() {
  const int first = tree.Out_RowIndex(1);
  const int end = tree.Out_RowEndIndex(1);
  const GpvSizeClass size = GpvSize(end - first);
  const bool pageOne = PageNumber() == 1;

  long widest = 0;
  for (int i = end - 1, k = 0; i >= first; --i, ++k) {
    const long y = kBottomLineY - size.lineHeight * k;
    const WSCstring text = GpvLineText(i);
    const long bytes = SjisBytes(text);
    if (pageOne) {
      view_area->setForeColor("#ffffff");
      // On page 1 a white strip is painted after the first three characters, with its width
      // clamped to 0..176. For example, width 7 and a 20-byte text give 7*17-7 = 112.
      view_area->drawFillRect(3 * size.charWidth + 52, y,
                              std::clamp(size.charWidth * (bytes - 3) - 7, 0L, 176L),
                              size.lineHeight);
    }
    view_area->setForeColor(calc_gpv_flag[SelectedPeriod()] ? "#00ac00" : "#000000");
    view_area->setBackColor("#ffffff");
    view_area->drawString(45, y, 210, size.lineHeight, size.font, 0, text);
    widest = std::max(widest, bytes);
  }

  // Names start 55 pixels right of the widest text's estimated width, for example 7*14+55 = 153.
  const long x = size.charWidth * widest + 55;
  view_area->setForeColor("#000000");
  for (int i = end - 1, k = 0; i >= first; --i, ++k) {
    const long y = kBottomLineY - size.lineHeight * k;
    WSCstring name;
    tree.Out_name(i, &name);
    name = GpvName(name);
    WSCstring level;
    tree.Out_enrLvl(i, &level);
    if (level.isExist("メンバー") >= 0) {
      name.insertString(0, GpvMemberPad(name, size.font, title_language));
      view_area->setForeColor("#0064E1");
      view_area->drawString(x, y, 90, size.lineHeight, 0, 0,
                            title_language == 1 ? "Member," : "ﾒﾝﾊﾞｰ ");
      view_area->setForeColor("#000000");
    }
    const long font = SjisBytes(name) <= kWidestFittingName ? size.font : 0;
    view_area->drawString(x, y, 237, size.lineHeight, font, 0, name);
  }
}
