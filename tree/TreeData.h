// The tree table: one record per associate (at most 100), copied out of the
// associate table after a read, with the place each record gets in the drawn
// tree, its volumes for five business periods and a row table that gives the
// first record and the number of records of every tree row.
//
// Every In_/Out_ accessor forwards to the table's one storage rule
// (data/SlotTable.h): a store acts only for 0 <= i < capacity and raises the
// count to i + 1; a read answers only for 0 <= i < count, else 0 or a cleared
// text, and a text arrives as UTF-8. A long beyond the 32-bit range is stored
// as the nearest 32-bit limit.
#pragma once

#include <utility>

#include "data/HtmData.h"
#include "data/SlotTable.h"
#include "data/TextNumber.h"
#include "toolkit/WSCstring.h"

// The business periods the tree table holds volumes for: the current one and
// the four before it. Every table of periods is sized by this number or
// checked against it.
constexpr int kBusinessPeriodCount = 5;

// One associate of the tree; moved whole when the table is sorted. Grid
// values are unsigned 64-bit, numbers signed 32-bit, texts UTF-8.
class TreeRecord {
 public:
  unsigned long long row = 0;
  unsigned long long column = 0;
  unsigned long long upRow = 0;
  unsigned long long upColumn = 0;
  int uplineAngle = 0;
  int numAngle = 0;
  WSCstring cNo;
  WSCstring name;
  WSCstring sNo;
  WSCstring sName;
  WSCstring level;
  int z4pqc = 0;
  int z4qv = 0;
  int z3pqc = 0;
  int z3qv = 0;
  int z2pqc = 0;
  int z2qv = 0;
  int z1pqc = 0;
  int z1qv = 0;
  int pqc = 0;
  int qv = 0;
  int ao = 0;
  int nfr = 0;
  WSCstring aoDate;
  WSCstring nfrDate;
  WSCstring enrLvl;
  WSCstring topEnrLvl;
  WSCstring autoOrder;
  int my_htm_index = 0;
  int sponsor_tree_index = 0;
  int my_child_count = 0;
  int z4UplineGpv = 0;
  int z3UplineGpv = 0;
  int z2UplineGpv = 0;
  int z1UplineGpv = 0;
  int uplineGpv = 0;
  int expectGpv = 0;
  int entryBpYear = 0;
  int entryBp = 0;
  WSCstring eDate;
};

class TreeDataSet {
 public:
  static constexpr int recordCapacity = 100;
  static constexpr int rowCapacity = 200;

  TreeDataSet();
  TreeDataSet(const TreeDataSet&) = delete;
  TreeDataSet& operator=(const TreeDataSet&) = delete;

  // Empties the table for a rebuild. The maxima stay.
  void Format();

  int OutDataNum() const { return records.count(); }
  int OutRowNum() const { return rowNum; }

 private:
  using R = TreeRecord;
  using H = HtmDataSet;

 public:
  void In_row(int i, unsigned long long v) { records.store(i, &R::row, v); }
  unsigned long long Out_row(int i) const { return records.read(i, &R::row); }
  void In_column(int i, unsigned long long v) { records.store(i, &R::column, v); }
  unsigned long long Out_column(int i) const { return records.read(i, &R::column); }
  void In_upRow(int i, unsigned long long v) { records.store(i, &R::upRow, v); }
  unsigned long long Out_upRow(int i) const { return records.read(i, &R::upRow); }
  void In_upColumn(int i, unsigned long long v) { records.store(i, &R::upColumn, v); }
  unsigned long long Out_upColumn(int i) const { return records.read(i, &R::upColumn); }
  void In_uplineAngle(int i, long v) { records.store(i, &R::uplineAngle, clampToInt(v)); }
  int Out_uplineAngle(int i) const { return records.read(i, &R::uplineAngle); }
  void In_numAngle(int i, int v) { records.store(i, &R::numAngle, v); }
  int Out_numAngle(int i) const { return records.read(i, &R::numAngle); }
  void In_cNo(int i, WSCstring v) { records.store(i, &R::cNo, std::move(v)); }
  void Out_cNo(int i, WSCstring* d) const { records.readText(i, &R::cNo, d); }
  void In_name(int i, WSCstring v) { records.store(i, &R::name, std::move(v)); }
  void Out_name(int i, WSCstring* d) const { records.readText(i, &R::name, d); }
  void In_sNo(int i, WSCstring v) { records.store(i, &R::sNo, std::move(v)); }
  void Out_sNo(int i, WSCstring* d) const { records.readText(i, &R::sNo, d); }
  void In_sName(int i, WSCstring v) { records.store(i, &R::sName, std::move(v)); }
  void Out_sName(int i, WSCstring* d) const { records.readText(i, &R::sName, d); }
  void In_level(int i, WSCstring v) { records.store(i, &R::level, std::move(v)); }
  void Out_level(int i, WSCstring* d) const { records.readText(i, &R::level, d); }
  void In_z4pqc(int i, long v) { records.store(i, &R::z4pqc, clampToInt(v)); }
  int Out_z4pqc(int i) const { return records.read(i, &R::z4pqc); }
  void In_z4qv(int i, long v) { records.store(i, &R::z4qv, clampToInt(v)); }
  int Out_z4qv(int i) const { return records.read(i, &R::z4qv); }
  void In_z3pqc(int i, long v) { records.store(i, &R::z3pqc, clampToInt(v)); }
  int Out_z3pqc(int i) const { return records.read(i, &R::z3pqc); }
  void In_z3qv(int i, long v) { records.store(i, &R::z3qv, clampToInt(v)); }
  int Out_z3qv(int i) const { return records.read(i, &R::z3qv); }
  void In_z2pqc(int i, long v) { records.store(i, &R::z2pqc, clampToInt(v)); }
  int Out_z2pqc(int i) const { return records.read(i, &R::z2pqc); }
  void In_z2qv(int i, long v) { records.store(i, &R::z2qv, clampToInt(v)); }
  int Out_z2qv(int i) const { return records.read(i, &R::z2qv); }
  void In_z1pqc(int i, long v) { records.store(i, &R::z1pqc, clampToInt(v)); }
  int Out_z1pqc(int i) const { return records.read(i, &R::z1pqc); }
  void In_z1qv(int i, long v) { records.store(i, &R::z1qv, clampToInt(v)); }
  int Out_z1qv(int i) const { return records.read(i, &R::z1qv); }
  void In_pqc(int i, long v) { records.store(i, &R::pqc, clampToInt(v)); }
  int Out_pqc(int i) const { return records.read(i, &R::pqc); }
  void In_qv(int i, long v) { records.store(i, &R::qv, clampToInt(v)); }
  int Out_qv(int i) const { return records.read(i, &R::qv); }
  void In_ao(int i, long v) { records.store(i, &R::ao, clampToInt(v)); }
  int Out_ao(int i) const { return records.read(i, &R::ao); }
  void In_nfr(int i, long v) { records.store(i, &R::nfr, clampToInt(v)); }
  int Out_nfr(int i) const { return records.read(i, &R::nfr); }
  void In_aoDate(int i, WSCstring v) { records.store(i, &R::aoDate, std::move(v)); }
  void Out_aoDate(int i, WSCstring* d) const { records.readText(i, &R::aoDate, d); }
  void In_nfrDate(int i, WSCstring v) { records.store(i, &R::nfrDate, std::move(v)); }
  void Out_nfrDate(int i, WSCstring* d) const { records.readText(i, &R::nfrDate, d); }
  void In_enrLvl(int i, WSCstring v) { records.store(i, &R::enrLvl, std::move(v)); }
  void Out_enrLvl(int i, WSCstring* d) const { records.readText(i, &R::enrLvl, d); }
  void In_topEnrLvl(int i, WSCstring v) { records.store(i, &R::topEnrLvl, std::move(v)); }
  void Out_topEnrLvl(int i, WSCstring* d) const { records.readText(i, &R::topEnrLvl, d); }
  void In_autoOrder(int i, WSCstring v) { records.store(i, &R::autoOrder, std::move(v)); }
  void Out_autoOrder(int i, WSCstring* d) const { records.readText(i, &R::autoOrder, d); }
  void In_my_htm_index(int i, int v) { records.store(i, &R::my_htm_index, v); }
  int Out_my_htm_index(int i) const { return records.read(i, &R::my_htm_index); }
  void In_sponsor_tree_index(int i, int v) { records.store(i, &R::sponsor_tree_index, v); }
  int Out_sponsor_tree_index(int i) const { return records.read(i, &R::sponsor_tree_index); }
  void In_my_child_count(int i, int v) { records.store(i, &R::my_child_count, v); }
  int Out_my_child_count(int i) const { return records.read(i, &R::my_child_count); }
  void In_z4UplineGpv(int i, long v) { records.store(i, &R::z4UplineGpv, clampToInt(v)); }
  int Out_z4UplineGpv(int i) const { return records.read(i, &R::z4UplineGpv); }
  void In_z3UplineGpv(int i, long v) { records.store(i, &R::z3UplineGpv, clampToInt(v)); }
  int Out_z3UplineGpv(int i) const { return records.read(i, &R::z3UplineGpv); }
  void In_z2UplineGpv(int i, long v) { records.store(i, &R::z2UplineGpv, clampToInt(v)); }
  int Out_z2UplineGpv(int i) const { return records.read(i, &R::z2UplineGpv); }
  void In_z1UplineGpv(int i, long v) { records.store(i, &R::z1UplineGpv, clampToInt(v)); }
  int Out_z1UplineGpv(int i) const { return records.read(i, &R::z1UplineGpv); }
  void In_uplineGpv(int i, long v) { records.store(i, &R::uplineGpv, clampToInt(v)); }
  int Out_uplineGpv(int i) const { return records.read(i, &R::uplineGpv); }
  void In_expectGpv(int i, long v) { records.store(i, &R::expectGpv, clampToInt(v)); }
  int Out_expectGpv(int i) const { return records.read(i, &R::expectGpv); }
  void In_entryBpYear(int i, long v) { records.store(i, &R::entryBpYear, clampToInt(v)); }
  int Out_entryBpYear(int i) const { return records.read(i, &R::entryBpYear); }
  void In_entryBp(int i, long v) { records.store(i, &R::entryBp, clampToInt(v)); }
  int Out_entryBp(int i) const { return records.read(i, &R::entryBp); }
  void In_eDate(int i, WSCstring v) { records.store(i, &R::eDate, std::move(v)); }
  void Out_eDate(int i, WSCstring* d) const { records.readText(i, &R::eDate, d); }

  // Fields of the associate table that the tree record does not copy: read
  // from record my_htm_index of dat as it is at the time of the call.
  void Out_country(int i, WSCstring* d) const { passThrough(i, &H::Out_country, d); }
  void Out_familyName(int i, WSCstring* d) const { passThrough(i, &H::Out_familyName, d); }
  void Out_firstName(int i, WSCstring* d) const { passThrough(i, &H::Out_firstName, d); }
  void Out_companyName(int i, WSCstring* d) const { passThrough(i, &H::Out_companyName, d); }
  void Out_cNo_country(int i, WSCstring* d) const { passThrough(i, &H::Out_cNo_country, d); }
  void Out_name_area(int i, WSCstring* d) const { passThrough(i, &H::Out_name_area, d); }
  void Out_name_address(int i, WSCstring* d) const { passThrough(i, &H::Out_name_address, d); }
  void Out_sCountry(int i, WSCstring* d) const { passThrough(i, &H::Out_sCountry, d); }
  void Out_eName(int i, WSCstring* d) const { passThrough(i, &H::Out_eName, d); }
  void Out_eNo(int i, WSCstring* d) const { passThrough(i, &H::Out_eNo, d); }
  void Out_eCountry(int i, WSCstring* d) const { passThrough(i, &H::Out_eCountry, d); }
  void Out_term(int i, WSCstring* d) const { passThrough(i, &H::Out_term, d); }
  void Out_firstEnrLvl(int i, WSCstring* d) const { passThrough(i, &H::Out_firstEnrLvl, d); }
  void Out_ldrLvl(int i, WSCstring* d) const { passThrough(i, &H::Out_ldrLvl, d); }
  void Out_highLdrLvl(int i, WSCstring* d) const { passThrough(i, &H::Out_highLdrLvl, d); }
  void Out_starLvl(int i, WSCstring* d) const { passThrough(i, &H::Out_starLvl, d); }
  void Out_starLeg(int i, WSCstring* d) const { passThrough(i, &H::Out_starLeg, d); }
  void Out_pcPpv(int i, WSCstring* d) const { passThrough(i, &H::Out_pcPpv, d); }
  void Out_pcUplineGpv(int i, WSCstring* d) const { passThrough(i, &H::Out_pcUplineGpv, d); }
  void Out_pcPqc(int i, WSCstring* d) const { passThrough(i, &H::Out_pcPqc, d); }
  void Out_p1Ppv(int i, WSCstring* d) const { passThrough(i, &H::Out_p1Ppv, d); }
  void Out_p1UplineGpv(int i, WSCstring* d) const { passThrough(i, &H::Out_p1UplineGpv, d); }
  void Out_p1Pqc(int i, WSCstring* d) const { passThrough(i, &H::Out_p1Pqc, d); }
  void Out_p2Ppv(int i, WSCstring* d) const { passThrough(i, &H::Out_p2Ppv, d); }
  void Out_p2Pqc(int i, WSCstring* d) const { passThrough(i, &H::Out_p2Pqc, d); }
  void Out_p3Ppv(int i, WSCstring* d) const { passThrough(i, &H::Out_p3Ppv, d); }
  void Out_p3Pqc(int i, WSCstring* d) const { passThrough(i, &H::Out_p3Pqc, d); }
  void Out_p4Ppv(int i, WSCstring* d) const { passThrough(i, &H::Out_p4Ppv, d); }
  void Out_p4Pqc(int i, WSCstring* d) const { passThrough(i, &H::Out_p4Pqc, d); }
  void Out_lastUpdateBp(int i, WSCstring* d) const { passThrough(i, &H::Out_lastUpdateBp, d); }
  void Out_aoAmount(int i, WSCstring* d) const { passThrough(i, &H::Out_aoAmount, d); }
  void Out_nfrAmount(int i, WSCstring* d) const { passThrough(i, &H::Out_nfrAmount, d); }
  void Out_pbFlag(int i, WSCstring* d) const { passThrough(i, &H::Out_pbFlag, d); }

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

  unsigned long long Out_maximum_of_column() const { return maximum_of_column; }
  unsigned long long Out_maximum_of_row() const { return maximum_of_row; }

  // The records with their capacity (dataMax) and count (dataNum).
  SlotTable<TreeRecord, recordCapacity> records;
  int rowMax = 0;
  unsigned long long rowCount[rowCapacity] = {};
  unsigned long long rowIndex[rowCapacity] = {};
  int rowNum = 0;
  unsigned long long maximum_of_column = 0;
  unsigned long long maximum_of_row = 0;

 private:
  // d becomes the field of record my_htm_index of dat for a readable record
  // i, and is cleared otherwise.
  void passThrough(int i, void (HtmDataSet::*read)(int, WSCstring*) const, WSCstring* d) const;
  // Reorders records [start, start + count) stably by a three-way compare.
  void sortRange(int start, int count, int (*compare)(void const*, void const*));
  // Whether row r lies in the row table.
  bool inRowTable(unsigned long long r) const;
};

// Record orders of the two sorts, on pointers to TreeRecord.
int compareSponsor(void const* a, void const* b);
int compareColumn(void const* a, void const* b);

extern TreeDataSet tree;
