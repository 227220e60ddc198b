// A copy of the associate table kept while a new file is read, so that a
// read that fails leaves the table as the previous file filled it: the tree
// on the screen keeps reading the data it was built from.
#pragma once

#include <array>
#include <iterator>
#include <vector>

#include "data/HtmData.h"
#include "toolkit/WSCstring.h"

class TableKeep {
 public:
  // Copies the records, the column titles, the header texts and the row count.
  void take(const HtmDataSet& table);
  // Empties `table` and fills it again from the copy (the file name stays
  // what it is now).
  void restore(HtmDataSet* table) const;

 private:
  std::vector<std::array<WSCstring, std::size(kHtmRecordFields)>> records_;
  std::vector<WSCstring> titles_;
  std::array<WSCstring, 9> headers_;
  int srcRowNum_ = 0;
};
