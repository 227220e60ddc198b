// The tree table: one record per associate (at most 100), copied out of the
// associate table after a read, with the place each record gets in the drawn
// tree, its volumes for five business periods and a row table that gives the
// first record and the number of records of every tree row.
#pragma once

#include "toolkit/WSCstring.h"

// The members of TreeRecord in their fixed order, each with its kind:
//   U64(name)  unsigned 64-bit grid value
//   I32(name)  signed 32-bit value stored from a long
//   INT(name)  signed 32-bit value stored from an int
//   TEXT(name) text, UTF-8
// clang-format off
#define TREE_RECORD_FIELDS(U64, I32, INT, TEXT) \
  U64(row) \
  U64(column) \
  U64(upRow) \
  U64(upColumn) \
  I32(uplineAngle) \
  INT(numAngle) \
  TEXT(cNo) \
  TEXT(name) \
  TEXT(sNo) \
  TEXT(sName) \
  TEXT(level) \
  I32(z4pqc) \
  I32(z4qv) \
  I32(z3pqc) \
  I32(z3qv) \
  I32(z2pqc) \
  I32(z2qv) \
  I32(z1pqc) \
  I32(z1qv) \
  I32(pqc) \
  I32(qv) \
  I32(ao) \
  I32(nfr) \
  TEXT(aoDate) \
  TEXT(nfrDate) \
  TEXT(enrLvl) \
  TEXT(topEnrLvl) \
  TEXT(autoOrder) \
  INT(my_htm_index) \
  INT(sponsor_tree_index) \
  INT(my_child_count) \
  I32(z4UplineGpv) \
  I32(z3UplineGpv) \
  I32(z2UplineGpv) \
  I32(z1UplineGpv) \
  I32(uplineGpv) \
  I32(expectGpv) \
  I32(entryBpYear) \
  I32(entryBp) \
  TEXT(eDate)

// Fields of the associate record that the tree record does not copy; the
// table reads them from the associate table on demand.
#define TREE_PASS_THROUGH_FIELDS(X) \
  X(country) \
  X(familyName) \
  X(firstName) \
  X(companyName) \
  X(cNo_country) \
  X(name_area) \
  X(name_address) \
  X(sCountry) \
  X(eName) \
  X(eNo) \
  X(eCountry) \
  X(term) \
  X(firstEnrLvl) \
  X(ldrLvl) \
  X(highLdrLvl) \
  X(starLvl) \
  X(starLeg) \
  X(pcPpv) \
  X(pcUplineGpv) \
  X(pcPqc) \
  X(p1Ppv) \
  X(p1UplineGpv) \
  X(p1Pqc) \
  X(p2Ppv) \
  X(p2Pqc) \
  X(p3Ppv) \
  X(p3Pqc) \
  X(p4Ppv) \
  X(p4Pqc) \
  X(lastUpdateBp) \
  X(aoAmount) \
  X(nfrAmount) \
  X(pbFlag)
// clang-format on

#define TREE_DECLARE_U64(n) unsigned long long n = 0;
#define TREE_DECLARE_I32(n) int n = 0;
#define TREE_DECLARE_TEXT(n) WSCstring n;

// One associate of the tree; moved whole when the table is sorted.
class TreeRecord {
 public:
  TREE_RECORD_FIELDS(TREE_DECLARE_U64, TREE_DECLARE_I32, TREE_DECLARE_I32, TREE_DECLARE_TEXT)
};

#undef TREE_DECLARE_U64
#undef TREE_DECLARE_I32
#undef TREE_DECLARE_TEXT

class TreeDataSet {
 public:
  static constexpr int recordCapacity = 100;
  static constexpr int rowCapacity = 200;

  TreeDataSet();
  TreeDataSet(const TreeDataSet&) = delete;
  TreeDataSet& operator=(const TreeDataSet&) = delete;

  // Empties the table for a rebuild. The maxima stay.
  void Format();

  int OutDataNum() const { return dataNum; }
  int OutRowNum() const { return rowNum; }

  // Store accessors act only for 0 <= i < dataMax and raise dataNum to i + 1.
  // Read accessors answer only for 0 <= i < dataNum, else 0 or a cleared
  // text; a text arrives as UTF-8. A long beyond the 32-bit range is stored
  // as the nearest 32-bit limit.
#define TREE_ACCESS_U64(n)                  \
  void In_##n(int i, unsigned long long v); \
  unsigned long long Out_##n(int i) const;
#define TREE_ACCESS_I32(n)    \
  void In_##n(int i, long v); \
  int Out_##n(int i) const;
#define TREE_ACCESS_INT(n)   \
  void In_##n(int i, int v); \
  int Out_##n(int i) const;
#define TREE_ACCESS_TEXT(n)        \
  void In_##n(int i, WSCstring v); \
  void Out_##n(int i, WSCstring* d) const;
  TREE_RECORD_FIELDS(TREE_ACCESS_U64, TREE_ACCESS_I32, TREE_ACCESS_INT, TREE_ACCESS_TEXT)
#undef TREE_ACCESS_U64
#undef TREE_ACCESS_I32
#undef TREE_ACCESS_INT
#undef TREE_ACCESS_TEXT

  // Fields of record my_htm_index of the associate table as it is now.
#define TREE_ACCESS_PASS(n) void Out_##n(int i, WSCstring* d) const;
  TREE_PASS_THROUGH_FIELDS(TREE_ACCESS_PASS)
#undef TREE_ACCESS_PASS

  // Appends every associate of dat, up to the capacity.
  void DataSourceRead();

  // Sorts records 0 to dataNum - 1 by (level, sNo, cNo).
  void Sort_Sponsor();
  // Sorts a run of records by (row, column); a run that passes the end of
  // the table sorts nothing, a start past the end sorts the last record.
  void Sort_Column(int start, int count);
  // Builds the row table from records sorted by row.
  void CreateRowTable();
  // Stores the largest column and the largest row of the records.
  void SetMaximum();

  // For a row below rowNum: its number of records, the index of its first
  // record, and one past its last record; 0 for any other row.
  int Out_RowCount(unsigned long long r) const;
  int Out_RowIndex(unsigned long long r) const;
  int Out_RowEndIndex(unsigned long long r) const;

  unsigned long long Out_maximum_of_column() const {
    return maximum_of_column;
  }
  unsigned long long Out_maximum_of_row() const {
    return maximum_of_row;
  }

  int dataMax = 0;
  TreeRecord records[recordCapacity];
  int dataNum = 0;
  int rowMax = 0;
  unsigned long long rowCount[rowCapacity] = {};
  unsigned long long rowIndex[rowCapacity] = {};
  int rowNum = 0;
  unsigned long long maximum_of_column = 0;
  unsigned long long maximum_of_row = 0;

 private:
  // Reorders records [start, start + count) stably by a three-way compare.
  void sortRange(int start, int count, int (*compare)(void const*, void const*));
};

// Record orders of the two sorts, on pointers to TreeRecord.
int compareSponsor(void const* a, void const* b);
int compareColumn(void const* a, void const* b);

extern TreeDataSet tree;
