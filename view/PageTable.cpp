/*
 * Keeps a table of the pages that hold boxes, numbers those pages and maps 30 page buttons (3 rows
 * by 10 columns) onto them. ClearPageTables empties the tables and MakePageBtnTbl marks pages
 * while boxes are drawn. DrawPageSelectBtn must run after both: it numbers the pages and sets
 * title_page_max, which PageNumber reads. The tables are indexed [x][y], while buttons are
 * addressed (row, column) from 1, so button (r, c) shows page_btn_num[c-1][r-1].
 */
#include "view/PageTable.h"

#include "toolkit/WSCvbtn.h"
#include "view/ViewState.h"
#include "view/ViewWidgets.h"

namespace {

constexpr int kButtonRows = 3;
constexpr int kButtonColumns = 10;

// clang-format off
WSCvbtn** const kPageButtons[kButtonRows][kButtonColumns] = {
    {&PageSelectBtn_1_01, &PageSelectBtn_1_02, &PageSelectBtn_1_03, &PageSelectBtn_1_04,
     &PageSelectBtn_1_05, &PageSelectBtn_1_06, &PageSelectBtn_1_07, &PageSelectBtn_1_08,
     &PageSelectBtn_1_09, &PageSelectBtn_1_10},
    {&PageSelectBtn_2_01, &PageSelectBtn_2_02, &PageSelectBtn_2_03, &PageSelectBtn_2_04,
     &PageSelectBtn_2_05, &PageSelectBtn_2_06, &PageSelectBtn_2_07, &PageSelectBtn_2_08,
     &PageSelectBtn_2_09, &PageSelectBtn_2_10},
    {&PageSelectBtn_3_01, &PageSelectBtn_3_02, &PageSelectBtn_3_03, &PageSelectBtn_3_04,
     &PageSelectBtn_3_05, &PageSelectBtn_3_06, &PageSelectBtn_3_07, &PageSelectBtn_3_08,
     &PageSelectBtn_3_09, &PageSelectBtn_3_10}};
// clang-format on

// The last eleven buttons also count the lower ends of their ranges.
bool lowerEndIncluded(int r, int c) {
  // For these buttons the left and top edge comparisons in PageBtnOnScreen become <=, so an offset
  // exactly on the boundary selects them.
  return (r == 2 && c == 10) || r == 3;
}

}  // namespace

void MakePageBtnTbl(unsigned long long pageX, unsigned long long pageY) {
  // A negative page index converted to unsigned becomes a huge value and is dropped by this check
  // too.
  if (pageX >= kPageTableSize || pageY >= kPageTableSize) return;
  page_tbl[pageX][pageY] = true;
}

void ClearPageTables() {
  for (int x = 0; x < kPageTableSize; ++x) {
    for (int y = 0; y < kPageTableSize; ++y) {
      page_tbl[x][y] = false;
      page_btn_num[x][y] = 0;
    }
  }
}

WSCvbtn** PageSelectBtnPointer(int r, int c) {
  if (r < 1 || r > kButtonRows || c < 1 || c > kButtonColumns) return nullptr;
  return kPageButtons[r - 1][c - 1];
}

WSCvbtn* PageSelectBtn(int r, int c) {
  WSCvbtn** pointer = PageSelectBtnPointer(r, c);
  return pointer ? *pointer : nullptr;
}

bool PageBtnOnScreen(int r, int c) {
  const long long hx = pix_width / 2;
  const long long hy = (pix_height - kTitleBandHeight) / 2;
  // Button (r, c) counts as on screen while offsetx and offsety lie within half a page of these
  // centres.
  const long long cx = kLeftMargin - (c - 1) * pix_width;
  const long long cy = kTitleBandHeight - (r - 1) * (pix_height - kTitleBandHeight);
  const bool low = lowerEndIncluded(r, c);
  const bool inX = (low ? cx - hx <= offsetx : cx - hx < offsetx) && offsetx < cx + hx;
  const bool inY = (low ? cy - hy <= offsety : cy - hy < offsety) && offsety < cy + hy;
  return inX && inY;
}

void DrawPageSelectBtn() {
  int n = 1;
  for (int y = 0; y < kPageTableSize; ++y) {
    for (int x = 0; x < kPageTableSize; ++x) {
      // Numbering runs along x inside each y. For example, pages (3,0) and (1,1) get 1 and 2.
      if (page_tbl[x][y]) page_btn_num[x][y] = n++;
    }
  }
  // n ends one past the last number given, so no used pages gives title_page_max 0.
  title_page_max = n - 1;
  for (int r = 1; r <= kButtonRows; ++r) {
    for (int c = 1; c <= kButtonColumns; ++c) {
      WSCvbtn* button = PageSelectBtn(r, c);
      if (!button) continue;
      const int number = page_btn_num[c - 1][r - 1];
      button->setProperty("labelString",
                          number > 0 ? WSCvariant(std::to_string(number).c_str()) : WSCvariant(""));
      // Gradation 4 marks the button of the page on screen, and every other button gets 1.
      button->setProperty("gradation", PageBtnOnScreen(r, c) ? 4L : 1L);
    }
  }
}

int PageNumber() {
  const long long pw = pix_width;
  const long long ph = pix_height;
  const long long pageHeight = ph - kTitleBandHeight;
  // A zero-size area returns 0 rather than divide by zero.
  if (pw == 0 || pageHeight == 0) return 0;
  // Quotients below 1 give px or py of -1 or less, which the range check below turns into 0.
  const int px = static_cast<int>((31 * pw / 20 - offsetx - kLeftMargin) / pw - 1);
  const int py =
      static_cast<int>((3 * pageHeight / 2 - offsety - kTitleBandHeight) / pageHeight - 1);
  if (title_page_max <= 1 || px < 0 || px >= kPageTableSize || py < 0 || py >= kPageTableSize) {
    return 0;
  }
  return page_btn_num[px][py] > 0 ? page_btn_num[px][py] : 0;
}
