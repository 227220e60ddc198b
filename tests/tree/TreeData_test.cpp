// The tree table: accessors, copying from the associate table, sorts and the
// row table.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tree/TreeTestTable.h"

namespace {

using namespace treetest;

using TreeDataTest = TreeTest;

// ---- accessors ----

TEST_F(TreeDataTest, StoresOutsideTheCapacityChangeNothing) {
  // Each index is negative or at least 100, the count that a store at index 99 reaches in the next
  // test, so none of these stores may raise the record count above zero.
  for (int i : {-1, 100, 1000, INT_MIN}) {
    tree.In_row(i, 5);
    tree.In_pqc(i, 5);
    tree.In_my_child_count(i, 5);
    tree.In_cNo(i, WSCstring("x"));
  }
  EXPECT_EQ(tree.OutDataNum(), 0);
}

// A store at index i raises the count to i + 1 when that is higher, so a store at 99 gives 100
// records; records never written still count and read as empty.
TEST_F(TreeDataTest, StoreRaisesTheCountAndReadsStopAtIt) {
  tree.In_level(99, WSCstring("7"));
  EXPECT_EQ(tree.OutDataNum(), 100);
  EXPECT_EQ(text(&TreeDataSet::Out_level, 99), "7");
  EXPECT_EQ(text(&TreeDataSet::Out_level, 0), "");  // counts, but empty

  // Format drops the count back to zero, so the count of 3 below comes only from the stores at
  // index 2.
  tree.Format();
  tree.In_column(2, 9);
  tree.In_expectGpv(2, -4);
  tree.In_numAngle(2, -2);
  tree.In_name(2, WSCstring("n"));
  EXPECT_EQ(tree.OutDataNum(), 3);
  tree.In_column(1, 4);  // a lower index leaves the count
  EXPECT_EQ(tree.OutDataNum(), 3);
  EXPECT_EQ(tree.Out_column(2), 9u);
  EXPECT_EQ(tree.Out_expectGpv(2), -4);
  EXPECT_EQ(tree.Out_numAngle(2), -2);

  // Index 3 is at the count, 99 is past it and -1 is negative: each reads as zero, and a text read
  // must overwrite the destination's old "left over" with empty text rather than leave it.
  for (int i : {3, 99, -1}) {
    EXPECT_EQ(tree.Out_column(i), 0u) << i;
    EXPECT_EQ(tree.Out_expectGpv(i), 0) << i;
    WSCstring d("left over");
    tree.Out_name(i, &d);
    EXPECT_EQ(d.utf8(), "") << i;
  }
  tree.Out_name(2, nullptr);  // no destination: nothing happens
}

// A long outside the int range is held at the nearest limit: 5'000'000'000 reads back as INT_MAX
// and -5'000'000'000 as INT_MIN, while values already in range pass unchanged.
TEST_F(TreeDataTest, LongValuesAreHeldToTheThirtyTwoBitRange) {
  struct Case {
    long stored;
    int read;
  };
  const Case cases[] = {
      {5'000'000'000L, INT_MAX}, {-5'000'000'000L, INT_MIN}, {INT_MAX, INT_MAX}, {-12, -12}};
  for (const Case& c : cases) {
    tree.In_uplineGpv(0, c.stored);
    EXPECT_EQ(tree.Out_uplineGpv(0), c.read) << c.stored;
  }
}

TEST_F(TreeDataTest, TextReadsDeliverUtf8WhateverTheStoredLabel) {
  // "テスト" in Shift_JIS
  tree.In_name(0, WSCstring("\x83\x65\x83\x58\x83\x67", WS_EN_SJIS));
  WSCstring d;
  // The read must convert the text and also relabel the destination, so both the bytes and the
  // encoding are checked.
  tree.Out_name(0, &d);
  EXPECT_EQ(d.utf8(), "テスト");
  EXPECT_EQ(d.getEncoding(), WS_EN_UTF8);
}

// Format clears the records and the row table, but the maxima stay at column 8 and row 3 from
// SetMaximum until SetMaximum runs again.
TEST_F(TreeDataTest, FormatEmptiesTheTableButKeepsTheMaxima) {
  tree.In_row(0, 3);
  tree.In_column(0, 8);
  tree.In_cNo(0, WSCstring("A"));
  tree.CreateRowTable();
  tree.SetMaximum();
  tree.Format();
  EXPECT_EQ(tree.OutDataNum(), 0);
  EXPECT_EQ(tree.OutRowNum(), 0);
  EXPECT_EQ(tree.Out_maximum_of_column(), 8u);
  EXPECT_EQ(tree.Out_maximum_of_row(), 3u);
  tree.In_level(0, WSCstring("1"));  // record 0 counts again, its old values gone
  EXPECT_EQ(tree.Out_row(0), 0u);
  EXPECT_EQ(text(&TreeDataSet::Out_cNo, 0), "");
}

// ---- pass-through reads ----

TEST_F(TreeDataTest, PassThroughReadsTheNamedFieldOfTheLinkedAssociate) {
  using TreeRead = void (TreeDataSet::*)(int, WSCstring*) const;
  // The label doubles as the text stored in the associate field and as the text expected back
  // through the tree getter.
  struct Pair {
    const char* name;
    Store in;
    TreeRead out;
  };
  // The associate fields that the tree record does not copy.
  const Pair pairs[] = {
      {"country", &HtmDataSet::In_country, &TreeDataSet::Out_country},
      {"familyName", &HtmDataSet::In_familyName, &TreeDataSet::Out_familyName},
      {"firstName", &HtmDataSet::In_firstName, &TreeDataSet::Out_firstName},
      {"companyName", &HtmDataSet::In_companyName, &TreeDataSet::Out_companyName},
      {"cNo_country", &HtmDataSet::In_cNo_country, &TreeDataSet::Out_cNo_country},
      {"name_area", &HtmDataSet::In_name_area, &TreeDataSet::Out_name_area},
      {"name_address", &HtmDataSet::In_name_address, &TreeDataSet::Out_name_address},
      {"sCountry", &HtmDataSet::In_sCountry, &TreeDataSet::Out_sCountry},
      {"eName", &HtmDataSet::In_eName, &TreeDataSet::Out_eName},
      {"eNo", &HtmDataSet::In_eNo, &TreeDataSet::Out_eNo},
      {"eCountry", &HtmDataSet::In_eCountry, &TreeDataSet::Out_eCountry},
      {"term", &HtmDataSet::In_term, &TreeDataSet::Out_term},
      {"firstEnrLvl", &HtmDataSet::In_firstEnrLvl, &TreeDataSet::Out_firstEnrLvl},
      {"ldrLvl", &HtmDataSet::In_ldrLvl, &TreeDataSet::Out_ldrLvl},
      {"highLdrLvl", &HtmDataSet::In_highLdrLvl, &TreeDataSet::Out_highLdrLvl},
      {"starLvl", &HtmDataSet::In_starLvl, &TreeDataSet::Out_starLvl},
      {"starLeg", &HtmDataSet::In_starLeg, &TreeDataSet::Out_starLeg},
      {"pcPpv", &HtmDataSet::In_pcPpv, &TreeDataSet::Out_pcPpv},
      {"pcUplineGpv", &HtmDataSet::In_pcUplineGpv, &TreeDataSet::Out_pcUplineGpv},
      {"pcPqc", &HtmDataSet::In_pcPqc, &TreeDataSet::Out_pcPqc},
      {"p1Ppv", &HtmDataSet::In_p1Ppv, &TreeDataSet::Out_p1Ppv},
      {"p1UplineGpv", &HtmDataSet::In_p1UplineGpv, &TreeDataSet::Out_p1UplineGpv},
      {"p1Pqc", &HtmDataSet::In_p1Pqc, &TreeDataSet::Out_p1Pqc},
      {"p2Ppv", &HtmDataSet::In_p2Ppv, &TreeDataSet::Out_p2Ppv},
      {"p2Pqc", &HtmDataSet::In_p2Pqc, &TreeDataSet::Out_p2Pqc},
      {"p3Ppv", &HtmDataSet::In_p3Ppv, &TreeDataSet::Out_p3Ppv},
      {"p3Pqc", &HtmDataSet::In_p3Pqc, &TreeDataSet::Out_p3Pqc},
      {"p4Ppv", &HtmDataSet::In_p4Ppv, &TreeDataSet::Out_p4Ppv},
      {"p4Pqc", &HtmDataSet::In_p4Pqc, &TreeDataSet::Out_p4Pqc},
      {"lastUpdateBp", &HtmDataSet::In_lastUpdateBp, &TreeDataSet::Out_lastUpdateBp},
      {"aoAmount", &HtmDataSet::In_aoAmount, &TreeDataSet::Out_aoAmount},
      {"nfrAmount", &HtmDataSet::In_nfrAmount, &TreeDataSet::Out_nfrAmount},
      {"pbFlag", &HtmDataSet::In_pbFlag, &TreeDataSet::Out_pbFlag},
  };
  // Each field of associate 2 holds its own name; tree record 0 links to it.
  for (const Pair& p : pairs)
    (dat.*p.in)(2, WSCstring(p.name));
  // This store also raises the tree count to 1, so record 0 is in range for the reads below.
  tree.In_my_htm_index(0, 2);
  for (const Pair& p : pairs)
    EXPECT_EQ(text(p.out, 0), p.name);
}

// The tree reads the associate field each time rather than holding a copy: a later change shows at
// once, and after the associate table is formatted the read is empty.
TEST_F(TreeDataTest, PassThroughFollowsTheAssociateTableAsItIsNow) {
  dat.In_eNo(1, WSCstring("E1"));
  tree.In_my_htm_index(0, 1);
  EXPECT_EQ(text(&TreeDataSet::Out_eNo, 0), "E1");
  dat.In_eNo(1, WSCstring("E1-new"));
  EXPECT_EQ(text(&TreeDataSet::Out_eNo, 0), "E1-new");
  dat.Format();
  EXPECT_EQ(text(&TreeDataSet::Out_eNo, 0), "");
  EXPECT_EQ(text(&TreeDataSet::Out_eNo, 1), "");  // past the tree's count
  tree.In_my_htm_index(0, -7);                    // no such associate
  EXPECT_EQ(text(&TreeDataSet::Out_term, 0), "");
}

// ---- copying the associate table ----

TEST_F(TreeDataTest, AnEmptyAssociateTableGivesAnEmptyTree) {
  // With no associates nothing is appended; every row query answers zero, including row 200, which
  // the row table cannot hold.
  tree.DataSourceRead();
  EXPECT_EQ(tree.OutDataNum(), 0);
  for (unsigned long long r : {0ULL, 1ULL, 199ULL, 200ULL}) {
    EXPECT_EQ(tree.Out_RowCount(r), 0);
    EXPECT_EQ(tree.Out_RowIndex(r), 0);
    EXPECT_EQ(tree.Out_RowEndIndex(r), 0);
  }
}

// An empty own number falls back to cNo_country: leading blanks are skipped and the text is cut at
// the next blank, so "  12345 JPN" gives "12345".
TEST_F(TreeDataTest, ControlNumberFallsBackToTheCombinedCell) {
  struct Case {
    const char* cNo;
    const char* cNoCountry;
    const char* expected;
  };
  const Case cases[] = {
      {"", "  12345 JPN", "12345"},  // leading blanks go, cut before the next one
      {"", "12345", "12345"},        // no blank: whole text
      {"777", "12345 JPN", "777"},   // own number wins
      {"", "", ""},
      {"", "   ", ""},
  };
  // Each case becomes one associate whose extra fields are set through the setter and text pairs
  // listed in more.
  std::vector<Associate> list;
  for (const Case& c : cases)
    list.push_back({.cNo = c.cNo, .more = {{&HtmDataSet::In_cNo_country, c.cNoCountry}}});
  loadAssociates(list);
  tree.DataSourceRead();
  // One tree record per associate in input order, so record i can be checked against cases[i].
  ASSERT_EQ(tree.OutDataNum(), static_cast<int>(std::size(cases)));
  for (int i = 0; i < tree.OutDataNum(); ++i)
    EXPECT_EQ(text(&TreeDataSet::Out_cNo, i), cases[i].expected) << i;
}

// The first non-empty cell in the order name, name_area, name_address, companyName wins; for
// example, {"", "", "D", "C"} gives "D".
TEST_F(TreeDataTest, NameIsTheFirstOfTheNameCellsThatHoldsText) {
  struct Case {
    const char* name;
    const char* area;
    const char* address;
    const char* company;
    const char* expected;
  };
  const Case cases[] = {
      {"N", "A", "D", "C", "N"}, {"", "A", "D", "C", "A"}, {"", "", "D", "C", "D"},
      {"", "", "", "C", "C"},    {"", "", "", "", ""},
  };
  std::vector<Associate> list;
  for (const Case& c : cases) {
    list.push_back({.more = {{&HtmDataSet::In_name, c.name},
                             {&HtmDataSet::In_name_area, c.area},
                             {&HtmDataSet::In_name_address, c.address},
                             {&HtmDataSet::In_companyName, c.company}}});
  }
  loadAssociates(list);
  tree.DataSourceRead();
  for (int i = 0; i < tree.OutDataNum(); ++i)
    EXPECT_EQ(text(&TreeDataSet::Out_name, i), cases[i].expected) << i;
}

// The nine fields are set only on associate 1, each to "v" plus its place k; that store makes
// associate 0 exist as well, so two tree records result, record 0 with empty texts.
TEST_F(TreeDataTest, PlainTextsAreCopiedAndTheIndexLinksBack) {
  struct Copy {
    Store in;
    void (TreeDataSet::*out)(int, WSCstring*) const;
  };
  const Copy copies[] = {
      {&HtmDataSet::In_sNo, &TreeDataSet::Out_sNo},
      {&HtmDataSet::In_sName, &TreeDataSet::Out_sName},
      {&HtmDataSet::In_level, &TreeDataSet::Out_level},
      {&HtmDataSet::In_aoDate, &TreeDataSet::Out_aoDate},
      {&HtmDataSet::In_nfrDate, &TreeDataSet::Out_nfrDate},
      {&HtmDataSet::In_enrLvl, &TreeDataSet::Out_enrLvl},
      {&HtmDataSet::In_topEnrLvl, &TreeDataSet::Out_topEnrLvl},
      {&HtmDataSet::In_eDate, &TreeDataSet::Out_eDate},
      {&HtmDataSet::In_ao, &TreeDataSet::Out_autoOrder},
  };
  // In_ao is paired with the text read Out_autoOrder; Out_ao is a separate numeric read of the
  // order amount.
  for (int k = 0; k < static_cast<int>(std::size(copies)); ++k)
    (dat.*copies[k].in)(1, WSCstring(("v" + std::to_string(k)).c_str()));
  tree.DataSourceRead();
  ASSERT_EQ(tree.OutDataNum(), 2);
  for (int k = 0; k < static_cast<int>(std::size(copies)); ++k) {
    EXPECT_EQ(text(copies[k].out, 1), "v" + std::to_string(k)) << k;
    EXPECT_EQ(text(copies[k].out, 0), "") << k;
  }
  EXPECT_EQ(tree.Out_my_htm_index(0), 0);
  EXPECT_EQ(tree.Out_my_htm_index(1), 1);
}

// QV is PPV plus PQC for each period: period k gives 30 + k + 12 + k = 42 + 2k, so period 2 gives
// 32 + 14 = 46.
TEST_F(TreeDataTest, EachPeriodGetsItsOwnPqcAndQv) {
  struct Period {
    Store ppv;
    Store pqc;
    int (TreeDataSet::*outPqc)(int) const;
    int (TreeDataSet::*outQv)(int) const;
  };
  const Period periods[] = {
      {&HtmDataSet::In_pcPpv, &HtmDataSet::In_pcPqc, &TreeDataSet::Out_pqc, &TreeDataSet::Out_qv},
      {&HtmDataSet::In_p1Ppv, &HtmDataSet::In_p1Pqc, &TreeDataSet::Out_z1pqc,
       &TreeDataSet::Out_z1qv},
      {&HtmDataSet::In_p2Ppv, &HtmDataSet::In_p2Pqc, &TreeDataSet::Out_z2pqc,
       &TreeDataSet::Out_z2qv},
      {&HtmDataSet::In_p3Ppv, &HtmDataSet::In_p3Pqc, &TreeDataSet::Out_z3pqc,
       &TreeDataSet::Out_z3qv},
      {&HtmDataSet::In_p4Ppv, &HtmDataSet::In_p4Pqc, &TreeDataSet::Out_z4pqc,
       &TreeDataSet::Out_z4qv},
  };
  // Period k holds PPV 30 + k and PQC 12 + k, so a mix-up shows.
  for (int k = 0; k < 5; ++k) {
    (dat.*periods[k].ppv)(0, WSCstring(std::to_string(30 + k).c_str()));
    (dat.*periods[k].pqc)(0, WSCstring(std::to_string(12 + k).c_str()));
  }
  tree.DataSourceRead();
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ((tree.*periods[k].outPqc)(0), 12 + k) << k;
    EXPECT_EQ((tree.*periods[k].outQv)(0), 42 + 2 * k) << k;
  }
}

// Parsing skips leading white space, takes an optional sign and reads digits up to the first other
// character; no digits gives 0. For example, " 7" and "-2" give 7 - 2 = 5, and INT_MAX + INT_MAX
// is held at INT_MAX.
TEST_F(TreeDataTest, NumbersAreReadLikeStrtolAndHeldToThirtyTwoBits) {
  struct Case {
    const char* ppv;
    const char* pqc;
    int pqcOut;
    int qvOut;
  };
  const Case cases[] = {
      {"30", "12", 12, 42},
      {"abc", "12", 12, 12},  // no digits: 0
      {"12.5", "", 0, 12},    // digits up to the first other character
      {" 7", "-2", -2, 5},    // leading white space, sign
      {"+8x", "  ", 0, 8},
      {"99999999999", "0", 0, INT_MAX},
      {"-99999999999", "", 0, INT_MIN},
      {"2147483647", "2147483647", INT_MAX, INT_MAX},  // the sum saturates too
      {"-2147483648", "-5", -5, INT_MIN},
      {"123456789012345678901234567890", "1", 1, INT_MAX},
  };
  std::vector<Associate> list;
  for (const Case& c : cases)
    list.push_back({.ppv = c.ppv, .more = {{&HtmDataSet::In_pcPqc, c.pqc}}});
  loadAssociates(list);
  tree.DataSourceRead();
  for (int i = 0; i < tree.OutDataNum(); ++i) {
    EXPECT_EQ(tree.Out_pqc(i), cases[i].pqcOut) << cases[i].ppv;
    EXPECT_EQ(tree.Out_qv(i), cases[i].qvOut) << cases[i].ppv;
  }
}

// "80 PV" is read as 80 because reading stops at the blank; "x" and the unset amount on associate
// 1 both give 0.
TEST_F(TreeDataTest, OrderAmountsAreNumbers) {
  loadAssociates(
      {{.more = {{&HtmDataSet::In_aoAmount, "150"}, {&HtmDataSet::In_nfrAmount, "80 PV"}}},
       {.more = {{&HtmDataSet::In_aoAmount, "x"}}}});
  tree.DataSourceRead();
  EXPECT_EQ(tree.Out_ao(0), 150);
  EXPECT_EQ(tree.Out_nfr(0), 80);
  EXPECT_EQ(tree.Out_ao(1), 0);
  EXPECT_EQ(tree.Out_nfr(1), 0);
}

// Only empty text gives -1; any other text is parsed, so " " and "abc" give 0 rather than -1.
TEST_F(TreeDataTest, OnlyAnEmptyGpvTextMeansNotGiven) {
  struct Case {
    const char* gpv;
    int expected;
  };
  // Each text is stored in both the current period and period 1 so that the two reads can be
  // compared.
  const Case cases[] = {{"", -1}, {"0", 0}, {" ", 0}, {"250", 250}, {"abc", 0}, {"-3", -3}};
  std::vector<Associate> list;
  for (const Case& c : cases) {
    list.push_back(
        {.more = {{&HtmDataSet::In_pcUplineGpv, c.gpv}, {&HtmDataSet::In_p1UplineGpv, c.gpv}}});
  }
  loadAssociates(list);
  tree.DataSourceRead();
  for (int i = 0; i < tree.OutDataNum(); ++i) {
    EXPECT_EQ(tree.Out_uplineGpv(i), cases[i].expected) << "[" << cases[i].gpv << "]";
    EXPECT_EQ(tree.Out_z1UplineGpv(i), cases[i].expected) << "[" << cases[i].gpv << "]";
    // The older periods are never given by the input.
    EXPECT_EQ(tree.Out_z2UplineGpv(i), -1);
    EXPECT_EQ(tree.Out_z3UplineGpv(i), -1);
    EXPECT_EQ(tree.Out_z4UplineGpv(i), -1);
  }
}

// The store at 95 makes the count 96, and copying appends after it: associate 0 lands at 96 and
// associate 3 at 99. Associates 4 to 9 find no room at the capacity of 100.
TEST_F(TreeDataTest, CopyingAppendsAndStopsAtTheCapacity) {
  tree.In_cNo(95, WSCstring("before"));
  for (int i = 0; i < 10; ++i)
    dat.In_cNo(i, WSCstring(("A" + std::to_string(i)).c_str()));
  tree.DataSourceRead();
  EXPECT_EQ(tree.OutDataNum(), 100);
  EXPECT_EQ(text(&TreeDataSet::Out_cNo, 95), "before");
  EXPECT_EQ(text(&TreeDataSet::Out_cNo, 96), "A0");
  EXPECT_EQ(tree.Out_my_htm_index(99), 3);
}

// The 600-digit number and 300 three-byte UTF-8 characters (900 bytes) must come through
// unshortened.
TEST_F(TreeDataTest, LongTextsArriveWhole) {
  const std::string cNo(600, '7');
  std::string name;
  for (int k = 0; k < 300; ++k)
    name += "名";
  loadAssociates({{.cNo = cNo.c_str(), .more = {{&HtmDataSet::In_name, name}}}});
  tree.DataSourceRead();
  EXPECT_EQ(text(&TreeDataSet::Out_cNo, 0), cNo);
  EXPECT_EQ(text(&TreeDataSet::Out_name, 0), name);
}

// ---- sorts ----

TEST_F(TreeDataTest, SponsorSortOrdersByLevelSponsorAndNumberBytewise) {
  // Sorting compares level, then sponsor number, then control number, bytewise: "001" records come
  // first, "B" (0x42) precedes "b" (0x62), and "010" follows "002".
  struct Rec {
    const char* level;
    const char* sNo;
    const char* cNo;
  };
  const Rec input[] = {
      {"002", "B", "z"}, {"010", "A", "y"}, {"002", "B", "a"},
      {"002", "A", "q"}, {"001", "b", "p"}, {"001", "B", "p"},
  };
  for (int i = 0; i < static_cast<int>(std::size(input)); ++i) {
    tree.In_level(i, WSCstring(input[i].level));
    tree.In_sNo(i, WSCstring(input[i].sNo));
    tree.In_cNo(i, WSCstring(input[i].cNo));
    tree.In_qv(i, 100 + i);  // rides along with its record
  }
  // The expected result is record 5 (001,B,p), 4 (001,b,p), 3 (002,A,q), 2 (002,B,a), 0 (002,B,z),
  // 1 (010,A,y); the QV values 105 to 101 show that whole records moved.
  tree.Sort_Sponsor();
  const char* expectedCNo[] = {"p", "p", "q", "a", "z", "y"};
  const char* expectedSNo[] = {"B", "b", "A", "B", "B", "A"};
  const int expectedQv[] = {105, 104, 103, 102, 100, 101};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(text(&TreeDataSet::Out_cNo, i), expectedCNo[i]) << i;
    EXPECT_EQ(text(&TreeDataSet::Out_sNo, i), expectedSNo[i]) << i;
    EXPECT_EQ(tree.Out_qv(i), expectedQv[i]) << i;
  }
}

// The loader is static because it works only on the shared tables, so a test can reload them
// between checks.
class SortColumnTest : public TreeTest {
 protected:
  void SetUp() override { loadReversedRecords(); }

  // Fresh tables holding five records in reverse (row, column) order, each
  // tagged by its place.
  static void loadReversedRecords() {
    resetTables();
    for (int i = 0; i < 5; ++i) {
      // Records 0 and 1 are in row 1 and records 2 to 4 in row 0, with columns 10 down to 6, so
      // (row, column) falls steadily; each PQC holds the record's original place as a tag.
      tree.In_row(i, i < 2 ? 1 : 0);
      tree.In_column(i, 10 - i);
      tree.In_pqc(i, i);
    }
  }
  // Reads the tags back in table order.
  std::vector<int> order() {
    std::vector<int> tags;
    for (int i = 0; i < tree.OutDataNum(); ++i)
      tags.push_back(tree.Out_pqc(i));
    return tags;
  }
};

// The arguments are a start and a count: sorting all five by row and then by column gives 4 (row
// 0, column 6), 3, 2, then 1 and 0 in row 1. Sorting the three records from index 1 reorders only
// them: 3, 2, 1.
TEST_F(SortColumnTest, SortsTheGivenRunByRowThenColumn) {
  tree.Sort_Column(0, 5);
  EXPECT_EQ(order(), (std::vector<int>{4, 3, 2, 1, 0}));
  loadReversedRecords();
  tree.Sort_Column(1, 3);
  EXPECT_EQ(order(), (std::vector<int>{0, 3, 2, 1, 4}));
}

// A run that does not fit within records 0 to 4 leaves the order unchanged, including a negative
// start or count and {INT_MAX, 2}, whose end would overflow an int.
TEST_F(SortColumnTest, RangesPastTheEndSortNothing) {
  struct Case {
    int start;
    int count;
  };
  const Case cases[] = {{0, 6}, {10, 1}, {3, 3}, {-1, 3}, {0, -4}, {0, INT_MAX}, {INT_MAX, 2}};
  for (const Case& c : cases) {
    loadReversedRecords();
    tree.Sort_Column(c.start, c.count);
    EXPECT_EQ(order(), (std::vector<int>{0, 1, 2, 3, 4})) << c.start << " " << c.count;
  }
}

// Sorting an empty table must neither fail nor create records.
TEST_F(TreeDataTest, SortsOfAnEmptyTableDoNothing) {
  tree.Sort_Sponsor();
  tree.Sort_Column(0, 1);
  tree.Sort_Column(5, 1);
  EXPECT_EQ(tree.OutDataNum(), 0);
}

// ---- row table and maxima ----

TEST_F(TreeDataTest, RowTableGivesEachRowItsRange) {
  // Each row's range runs from its first index up to one past its last index: row 2 holds records
  // 3 to 5, so it starts at 3 and ends at 6. Rows without records answer zeros.
  const unsigned long long rows[] = {0, 1, 1, 2, 2, 2};
  for (int i = 0; i < 6; ++i)
    tree.In_row(i, rows[i]);
  tree.CreateRowTable();
  EXPECT_EQ(tree.OutRowNum(), 3);
  struct Expect {
    unsigned long long row;
    int count, first, end;
  };
  const Expect expected[] = {{0, 1, 0, 1}, {1, 2, 1, 3},   {2, 3, 3, 6},
                             {3, 0, 0, 0}, {200, 0, 0, 0}, {~0ULL, 0, 0, 0}};
  for (const Expect& e : expected) {
    EXPECT_EQ(tree.Out_RowCount(e.row), e.count) << e.row;
    EXPECT_EQ(tree.Out_RowIndex(e.row), e.first) << e.row;
    EXPECT_EQ(tree.Out_RowEndIndex(e.row), e.end) << e.row;
  }
}

// Rows 200 and ~0 are not entered, so only two rows are counted and records 2 and 3 fall in no
// row's range.
TEST_F(TreeDataTest, RowTableSkipsRowsBeyondItsCapacity) {
  tree.In_row(0, 0);
  tree.In_row(1, 1);
  tree.In_row(2, 200);
  tree.In_row(3, ~0ULL);
  tree.CreateRowTable();
  EXPECT_EQ(tree.OutRowNum(), 2);
  EXPECT_EQ(tree.Out_RowEndIndex(1), 2);
}

// On an empty table both maxima are 0; otherwise each maximum is taken over all records on its
// own, so the column comes from record 2 (2^40, beyond 32 bits) and the row from record 1.
TEST_F(TreeDataTest, MaximaAreTheLargestColumnAndRow) {
  tree.SetMaximum();
  EXPECT_EQ(tree.Out_maximum_of_column(), 0u);
  EXPECT_EQ(tree.Out_maximum_of_row(), 0u);
  tree.In_column(0, 4);
  tree.In_row(1, 3);
  tree.In_column(2, 1ULL << 40);
  tree.SetMaximum();
  EXPECT_EQ(tree.Out_maximum_of_column(), 1ULL << 40);
  EXPECT_EQ(tree.Out_maximum_of_row(), 3u);
}

}  // namespace
