// Small helpers for the tree table tests: fill the associate table through
// its store accessors and look records up by control number; the tree is
// rebuilt by the shell's own MakeTree.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/MakeTree.h"
#include "data/HtmData.h"
#include "support/Tables.h"
#include "toolkit/WSCstring.h"
#include "tree/TreeData.h"
#include "tree/TreeLayout.h"
#include "tree/TreeVolume.h"

namespace treetest {

using Store = support::RecordIn;

struct Cell {
  Store field;
  std::string value;
};

// One associate. Null texts are not stored, so the field stays empty.
struct Associate {
  const char* cNo = nullptr;
  const char* sNo = nullptr;
  const char* level = nullptr;
  const char* ppv = nullptr;  // PPV of the current BP
  std::vector<Cell> more = {};
};

inline void store(int i, Store field, const char* value) {
  if (value) (dat.*field)(i, WSCstring(value));
}

inline void loadAssociates(const std::vector<Associate>& list) {
  dat.Format();
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    const Associate& a = list[i];
    store(i, &HtmDataSet::In_cNo, a.cNo);
    store(i, &HtmDataSet::In_sNo, a.sNo);
    store(i, &HtmDataSet::In_level, a.level);
    store(i, &HtmDataSet::In_pcPpv, a.ppv);
    for (const Cell& c : a.more)
      (dat.*c.field)(i, WSCstring(c.value.c_str()));
  }
}

inline int find(const std::string& cNo) {
  for (int i = 0; i < tree.OutDataNum(); ++i) {
    WSCstring t;
    tree.Out_cNo(i, &t);
    if (t.utf8() == cNo) return i;
  }
  return -1;
}

// Text field i of the tree table as UTF-8.
inline std::string text(void (TreeDataSet::*out)(int, WSCstring*) const, int i) {
  return support::outText(tree, out, i);
}

inline std::vector<unsigned long long> rowColumns(unsigned long long r) {
  std::vector<unsigned long long> columns;
  for (int i = tree.Out_RowIndex(r); i < tree.Out_RowEndIndex(r); ++i)
    columns.push_back(tree.Out_column(i));
  return columns;
}

// What every layout must leave, whatever the input: each record in exactly
// one row of a dense row table, rows ascending by index, columns ascending
// within a row, and maxima that describe the records.
inline void expectSoundLayout() {
  const int n = tree.OutDataNum();
  int covered = 0;
  for (int r = 0; r < tree.OutRowNum(); ++r) {
    ASSERT_GT(tree.Out_RowCount(r), 0) << "row " << r;
    ASSERT_EQ(tree.Out_RowIndex(r), covered) << "row " << r;
    for (int i = tree.Out_RowIndex(r); i < tree.Out_RowEndIndex(r); ++i) {
      EXPECT_EQ(tree.Out_row(i), static_cast<unsigned long long>(r)) << "record " << i;
      if (i > tree.Out_RowIndex(r)) {
        EXPECT_LT(tree.Out_column(i - 1), tree.Out_column(i)) << "record " << i;
      }
    }
    covered = tree.Out_RowEndIndex(r);
  }
  EXPECT_EQ(covered, n);
  unsigned long long maxColumn = 0;
  unsigned long long maxRow = 0;
  for (int i = 0; i < n; ++i) {
    maxColumn = std::max(maxColumn, tree.Out_column(i));
    maxRow = std::max(maxRow, tree.Out_row(i));
  }
  EXPECT_EQ(tree.Out_maximum_of_column(), maxColumn);
  EXPECT_EQ(tree.Out_maximum_of_row(), maxRow);
}

// Empty tables, cleared flags and the current BP title BP2015-06: the state
// every test starts from, and every case of a table of cases.
inline void resetTables() {
  support::resetReadState();
  tree.Format();
  for (bool& flag : calc_gpv_flag)
    flag = false;
  title_bp = "BP2015-06";
}

class TreeTest : public ::testing::Test {
 protected:
  void SetUp() override { resetTables(); }
};

}  // namespace treetest
