// The page table, the numbering of the used pages, the 30 page buttons'
// labels and highlight, and the number of the page on screen.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/StepRecorder.h"
#include "support/ViewFixture.h"
#include "toolkit/WSCvbtn.h"
#include "view/PageTable.h"
#include "view/ViewState.h"

namespace {

using Page = std::pair<unsigned long long, unsigned long long>;
using Labels = std::map<std::string, std::string>;  // "r_c" → label; the rest empty

class PageTableTest : public testing::Test {
 protected:
  void SetUp() override {
    support::viewWidgets();
    support::standardViewState();
  }
  void TearDown() override { support::standardViewState(); }

  // Takes unsigned long long indexes so that huge values can reach MakePageBtnTbl.
  static void mark(const std::vector<Page>& pages) {
    for (const Page& p : pages)
      MakePageBtnTbl(p.first, p.second);
  }

  // Keys are 1-based row and column of the 3 × 10 buttons, for example "2_2".
  static Labels nonEmptyLabels() {
    Labels out;
    for (int r = 1; r <= 3; ++r) {
      for (int c = 1; c <= 10; ++c) {
        const std::string label = PageSelectBtn(r, c)->getProperty("labelString").toText();
        if (!label.empty()) out[std::to_string(r) + "_" + std::to_string(c)] = label;
      }
    }
    return out;
  }

  // Every button must have gradation 1 or 4; a 4 counts as highlighted.
  static std::vector<std::string> highlighted() {
    std::vector<std::string> out;
    for (int r = 1; r <= 3; ++r) {
      for (int c = 1; c <= 10; ++c) {
        const long g = PageSelectBtn(r, c)->getProperty("gradation").toLong();
        EXPECT_TRUE(g == 1 || g == 4);
        if (g == 4) out.push_back(std::to_string(r) + "_" + std::to_string(c));
      }
    }
    return out;
  }
};

// MakePageBtnTbl(x, y) lights the button in row y + 1 and column x + 1. Numbers follow row order,
// whatever the marking order. For example, (0,0) → 1, (3,0) → 2, (1,1) → 3. (12,0) and (0,5) count
// toward the maximum without a button, and (99,99) counts while 100 or more is dropped.
TEST_F(PageTableTest, UsedPagesAreNumberedRowByRowAndLabelTheirButtons) {
  struct Case {
    const char* what;
    std::vector<Page> pages;
    Labels labels;
    int max;
  } cases[] = {
      {"one page", {{0, 0}}, {{"1_1", "1"}}, 1},
      {"three pages", {{1, 1}, {3, 0}, {0, 0}}, {{"1_1", "1"}, {"1_4", "2"}, {"2_2", "3"}}, 3},
      {"pages beyond the buttons count but show nowhere",
       {{12, 0}, {0, 5}, {0, 0}},
       {{"1_1", "1"}},
       3},
      {"indexes of 100 and more are ignored",
       {{100, 0}, {0, 100}, {~0ULL, ~0ULL}, {99, 99}},
       {},
       1},
  };
  for (const Case& c : cases) {
    // The tables are cleared for each case, or marks would add up.
    ClearPageTables();
    mark(c.pages);
    DrawPageSelectBtn();
    EXPECT_EQ(nonEmptyLabels(), c.labels) << c.what;
    EXPECT_EQ(title_page_max, c.max) << c.what;
  }
  EXPECT_EQ(page_btn_num[99][99], 1);
}

TEST_F(PageTableTest, TheButtonOfThePageOnScreenIsHighlighted) {
  struct Case {
    long long offsetx, offsety;
    std::vector<std::string> on;
  } cases[] = {
      {45, 75, {"1_1"}},
      {768, 548, {"1_1"}},
      {769, 75, {}},
      {-679, 75, {}},  // exactly half a page left: neither neighbour
      {45, -399, {}},
      {45 - 1448, 75 - 949, {"2_2"}},
      {-679, 75 - 2 * 949, {"3_1"}},  // the last row counts its lower end
      {45 - 9 * 1448, 75 - 949, {"2_10"}},
      {45 - 10 * 1448, 75, {}},
  };
  // Highlighting depends only on the offsets, so the table is cleared once and nothing is marked.
  // A page is 1448 × 949. Column 1 takes offsetx 768 but not 769 or -679, and columns step by
  // 1448, so column 11 is off the buttons.
  ClearPageTables();
  for (const Case& c : cases) {
    offsetx = c.offsetx;
    offsety = c.offsety;
    DrawPageSelectBtn();
    EXPECT_EQ(highlighted(), c.on) << c.offsetx << "," << c.offsety;
  }
}

// The tree's range for page 1 ends at 751, short of the 768 that still highlights button 1. A page
// that sits on screen but is empty gives 0.
TEST_F(PageTableTest, NumberOfThePageOnScreen) {
  struct Case {
    const char* what;
    std::vector<Page> pages;
    long long offsetx, offsety;
    int number;
  } cases[] = {
      {"a tree on one page shows no number", {{0, 0}}, 45, 75, 0},
      {"first page", {{0, 0}, {1, 0}}, 45, 75, 1},
      {"second page across", {{0, 0}, {1, 0}}, 45 - 1448, 75, 2},
      {"right end of the first page's range", {{0, 0}, {1, 0}}, 751, 75, 1},
      {"past it", {{0, 0}, {1, 0}}, 752, 75, 0},
      {"an empty page in between", {{0, 0}, {2, 0}}, 45 - 1448, 75, 0},
      {"page below", {{0, 0}, {0, 1}}, 45, 75 - 949, 2},
      {"far off", {{0, 0}, {1, 0}}, -1000000, -1000000, 0},
  };
  for (const Case& c : cases) {
    ClearPageTables();
    mark(c.pages);
    // Run before the offsets are set so that title_page_max is counted from the marks.
    DrawPageSelectBtn();
    offsetx = c.offsetx;
    offsety = c.offsety;
    EXPECT_EQ(PageNumber(), c.number) << c.what;
  }
}

TEST_F(PageTableTest, NoAreaSizeGivesNoPageRatherThanACrash) {
  pix_width = 0;
  pix_height = 75;
  // A maximum of 2 passes the one-page case, which gives 0, so the zero width itself must yield 0.
  title_page_max = 2;
  EXPECT_EQ(PageNumber(), 0);
}

}  // namespace
