// The associate box: activity outline, caution band, level badge, terminated
// hatch, dashed outlines of later entries, and the page mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/StepRecorder.h"
#include "view/AssociateBox.h"
#include "view/ViewState.h"
#include "view/ViewWidgets.h"

namespace {

using Lines = std::vector<std::string>;

// Drawing reads and sets global view state (caution flag, legend flags, page table). Each test
// therefore starts from the standard state with BP2015-06 selected.
class AssociateBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    support::standardViewState();
    title_bp = "BP2015-06";
  }
  void TearDown() override {
    support::standardViewState();
    title_bp.clear();
  }

  // An associate in row 1, column 2 (cell origin 120, 60) who joined long ago.
  static CellItems cell(const char* level = "アソシエート") {
    // Entry 2010/1 keeps the box from counting as new, and autoOrder "N" means no pending order.
    CellItems c;
    c.row = 1;
    c.column = 2;
    c.cNo = "JP1000001";
    c.name = "山田";
    c.enrLvl = level;
    c.autoOrder = "N";
    c.entryBpYear = 2010;
    c.entryBp = 1;
    return c;
  }

  static Lines draw(const CellItems& c) {
    // recordStep captures the drawing calls as text lines, and the tests match fragments of those
    // lines.
    return support::recordStep([&] { DrawAssociateCell(c); }).lines();
  }
};

TEST_F(AssociateBoxTest, ActivityOutlineByPoints) {
  struct Case {
    const char* what;
    const char* level;
    int points;
    std::vector<const char*> expected;  // parts of lines that must be there
    const char* absent;
  } cases[] = {
      {"no points", "アソシエート", 0, {}, "#ffe900"},
      {"a few points",
       "アソシエート",
       30,
       {"arc 166 176 98 12 0 11520 fore=#ffe900 back=#ffffff width=3"},
       "width=4"},
      {"50 points: the full capsule",
       "アソシエート",
       60,
       {"arc 166 175 99 13 0 11520 fore=#ffe900 back=#ffffff width=2",
        "arc 167 191 96 9 11520 11520 fore=#ffe900 back=#ffffff width=4"},
       "width=3"},
      {"100 points, capsule", "アソシエート", 120, {"fore=#00ac00 back=#ffffff width=4"}, nullptr},
      {"100 points, member",
       "メンバー",
       120,
       {"poly 6 172,175 163,188 172,201 258,201 267,188 258,175 fore=#00bfff back=#ffffff width=2"},
       nullptr},
  };
  for (const Case& c : cases) {
    CellItems box = cell(c.level);
    // Both fields get the points, whichever of them the drawing reads.
    box.qv = box.dispQv = c.points;
    const Lines lines = draw(box);
    for (const char* part : c.expected) {
      // Exactly one matching line, so each part is drawn once.
      EXPECT_EQ(support::linesWith(lines, part).size(), 1u) << c.what << ": " << part;
    }
    if (c.absent) {
      EXPECT_TRUE(support::linesWith(lines, c.absent).empty()) << c.what;
    }
  }
}

TEST_F(AssociateBoxTest, CautionOutlineAndBand) {
  CellItems box = cell();
  // A pending order with no points gives the #bf5b00 outline and a white band polygon.
  box.autoOrder = "Y";  // pending order, no points
  const Lines lines = draw(box);
  EXPECT_FALSE(support::linesWith(lines, "fore=#bf5b00 back=#ffffff width=3").empty());
  EXPECT_EQ(
      support::linesWith(lines, "fillPoly 4 162,183 162,193 268,193 268,183 fore=#ffffff").size(),
      1u);
  // With active_invisible both disappear, yet title_caution_flag still ends up true after the
  // draw.
  active_invisible = true;
  const Lines hidden = draw(box);
  EXPECT_TRUE(support::linesWith(hidden, "#bf5b00 back=#ffffff width=3").empty());
  EXPECT_TRUE(support::linesWith(hidden, "fillPoly").empty());
  EXPECT_TRUE(title_caution_flag);
}

TEST_F(AssociateBoxTest, LevelBadges) {
  struct Case {
    const char* what;
    const char* level;
    const char* topLevel;
    int year, period;  // entry period; the selected one is 2015-06
    long long boxWidth;
    int language;
    const char* badge;  // the badge's fillString, up to its state; none when empty
    const char* frame;
  } cases[] = {
      {"Master", "マスター", "", 2010, 1, 100, 0,
       "fillString 156 161 16 14 font=0 align=2 \"MA\" fore=#ffffff back=#0099ff", "fore=#000000"},
      {"new Master, wide", "MA", "", 2015, 6, 100, 0,
       "fillString 140 160 32 15 font=0 align=2 \"新MA\" fore=#ffffff back=#0099ff",
       "fore=#000000"},
      {"new Master, 60 pixels", "MA", "", 2015, 6, 60, 0, "\"新M\" fore=#ffffff back=#0099ff",
       "fore=#000000"},
      {"new Master, 45 pixels", "MA", "", 2015, 6, 45, 0, "\"新\" fore=#ffffff back=#0099ff",
       "fore=#000000"},
      {"Master joining later", "マスター", "", 2015, 7, 100, 0, "", ""},
      {"All Star", "オールスター", "", 2010, 1, 100, 0, "\"AS\" fore=#ffffff back=#ff69b4",
       "fore=#000000"},
      {"All Star, narrow", "AS", "", 2010, 1, 60, 0, "\"A\" fore=#ffffff back=#ff69b4",
       "fore=#000000"},
      {"new associate", "アソシエート", "", 2015, 6, 100, 0, "\"新規\" fore=#000000 back=#ffeacc",
       "fore=#000000"},
      {"new associate, English", "アソシエート", "", 2015, 6, 100, 1,
       "\"新\" fore=#000000 back=#ffeacc", "fore=#000000"},
      {"former Master over former All Star", "アソシエート", "オールスター マスター", 2010, 1, 100,
       0, "\"MA\" fore=#00bfff back=#ffffff", "fore=#808080"},
      {"former All Star", "アソシエート", "オールスター", 2010, 1, 60, 0,
       "\"A\" fore=#ff69b4 back=#ffffff", "fore=#808080"},
      {"nothing", "アソシエート", "", 2010, 1, 100, 0, "", ""},
  };
  for (const Case& c : cases) {
    support::standardViewState();
    // Scales the view so the box is c.boxWidth pixels wide. For example, boxWidth 100 gives right
    // = pix_width, and 60 gives right = 100 * pix_width / 60.
    view_scope.right = 100 * pix_width / c.boxWidth;
    title_language = c.language;
    CellItems box = cell(c.level);
    box.topEnrLvl = c.topLevel;
    box.entryBpYear = c.year;
    box.entryBp = c.period;
    const Lines lines = draw(box);
    const Lines badges = support::linesWith(lines, "fillString");
    // An empty badge in the case means no fillString line is expected at all.
    if (*c.badge == 0) {
      EXPECT_TRUE(support::linesWith(lines, "fillString").empty()) << c.what;
      continue;
    }
    ASSERT_EQ(badges.size(), 1u) << c.what;
    EXPECT_NE(badges[0].find(c.badge), std::string::npos) << c.what << ": " << badges[0];
    // The frame follows the badge.
    const Lines after = support::linesFrom(lines, badges[0], 2);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1].rfind("rect ", 0), 0u) << c.what;
    EXPECT_NE(after[1].find(c.frame), std::string::npos) << c.what << ": " << after[1];
  }
}

TEST_F(AssociateBoxTest, MasterLevelsShowInTheLegendEvenWithoutABadge) {
  struct Case {
    const char* level;
    const char* topLevel;
    int year;
    bool hideBadges;
    bool legendHidden;
  } cases[] = {
      {"マスター", "", 2016, false, false},
      {"マスター", "", 2010, true, false},
      {"アソシエート", "マスター", 2010, false, false},
      {"オールスター", "", 2010, false, true},
  };
  for (const Case& c : cases) {
    support::standardViewState();
    enrlvl_invisible = c.hideBadges;
    CellItems box = cell(c.level);
    box.topEnrLvl = c.topLevel;
    box.entryBpYear = c.year;
    const Lines lines = draw(box);
    EXPECT_EQ(ma_invisible, c.legendHidden) << c.level << " " << c.year;
    if (c.hideBadges) {
      EXPECT_TRUE(support::linesWith(lines, "fillString").empty());
    }
  }
}

TEST_F(AssociateBoxTest, TerminatedBoxesAreHatchedGrey) {
  for (const char* level : {"アソシエート", "メンバー"}) {
    CellItems box = cell(level);
    // "はい" in term marks the box as terminated. The outline is drawn #6a6a6a with hatch off, and
    // the fills are hatched.
    box.term = "はい";
    const Lines lines = draw(box);
    EXPECT_FALSE(support::linesWith(lines, "fore=#6a6a6a back=#ffffff width=3 hatch=0").empty())
        << level;
    const Lines hatched = support::linesWith(lines, "hatch=1");
    ASSERT_FALSE(hatched.empty()) << level;
    for (const std::string& l : hatched) {
      // A member's hatched fill is its six-point polygon, and other levels are hatched with fore
      // #7f7f7f.
      EXPECT_NE(l.find(level == std::string("メンバー") ? "fillPoly 6" : "fore=#7f7f7f"),
                std::string::npos)
          << l;
      EXPECT_NE(l.find("back=#6a6a6a"), std::string::npos) << l;
    }
    // The name is written after the hatch was switched off again.
    const Lines names = support::linesWith(lines, "\"山田\"");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_NE(names[0].find("hatch=0"), std::string::npos);
    EXPECT_EQ(lines.back(), names[0]);
  }
}

TEST_F(AssociateBoxTest, LaterEntriesHaveDashedOutlines) {
  // With the previous BP at 2015-05 and an entry of 2015/6, the box counts as a later entry and
  // its outline is dashed.
  bp_switch_flag = 1;
  title_zenbp = "BP2015-05";
  struct Case {
    const char* level;
    long long boxWidth;
    size_t arcs, lines;
  } cases[] = {
      {"メンバー", 100, 0, 10},     // ten dashes of the hexagon
      {"アソシエート", 100, 8, 4},  // eight arcs and four side dashes
      {"アソシエート", 17, 2, 2},   // too small to dash: solid
  };
  for (const Case& c : cases) {
    view_scope.right = 100 * pix_width / c.boxWidth;
    CellItems box = cell(c.level);
    box.entryBpYear = 2015;
    box.entryBp = 6;
    const Lines lines = draw(box);
    const char* outline = c.level == std::string("メンバー") ? "fore=#000000 back=#ffffff width=1"
                                                             : "fore=#4d4d4d back=#ffffff width=1";
    size_t arcs = 0, strokes = 0;
    for (const std::string& l : support::linesWith(lines, outline)) {
      if (l.rfind("arc ", 0) == 0) ++arcs;
      if (l.rfind("line ", 0) == 0) ++strokes;
    }
    EXPECT_EQ(arcs, c.arcs) << c.level << " " << c.boxWidth;
    EXPECT_EQ(strokes, c.lines) << c.level << " " << c.boxWidth;
    EXPECT_TRUE(support::linesWith(lines, "poly 6").empty());
    EXPECT_FALSE(support::linesWith(support::linesWith(lines, "string "), "fore=#bf5b00").empty());
  }
  // TearDown resets title_bp but not title_zenbp, so it is cleared here.
  title_zenbp.clear();
}

TEST_F(AssociateBoxTest, ThePageIsMarkedAlsoOutsideARepaint) {
  CellItems box = cell();
  box.column = 23;  // page column 1
  box.row = 15;     // page row 1
  WSCvdrawingArea* const saved = view_area;
  view_area = nullptr;
  DrawAssociateCell(box);
  // view_area is restored before the checks, so later draws use the saved area.
  view_area = saved;
  EXPECT_TRUE(page_tbl[1][1]);
  EXPECT_FALSE(page_tbl[0][0]);
}

TEST_F(AssociateBoxTest, PagesBeyondThePageTableAreNotMarked) {
  view_scope = {0, 60, 0, 50};  // zoomed in: one column and one row per page
  CellItems box = cell();
  // Column 150 and row 120 fall past the page table at this zoom, so no entry is set and
  // title_page_max stays 0.
  box.column = 150;
  box.row = 120;
  support::recordStep([&] { DrawAssociateCell(box); });
  for (const auto& column : page_tbl) {
    for (bool used : column)
      EXPECT_FALSE(used);
  }
  EXPECT_EQ(title_page_max, 0);
}

TEST_F(AssociateBoxTest, DirectionCodeChangesNothing) {
  CellItems box = cell("マスター");
  box.qv = box.dispQv = 120;
  const Lines plain = draw(box);
  // Compares whole line lists, so setting numAngle must leave every drawing call unchanged.
  box.numAngle = 7;
  EXPECT_EQ(draw(box), plain);
}

}  // namespace
