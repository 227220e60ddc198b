// A copy of the associate table kept while a new file is read, so that a
// read that fails leaves the table as the previous file filled it: the tree
// on the screen keeps reading the data it was built from.
#pragma once

#include <array>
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
  static constexpr int kFields = 44;
  std::vector<std::array<WSCstring, kFields>> records_;
  std::vector<WSCstring> titles_;
  WSCstring ownerName_, ownerCNo_, ownerCountry_, reportTime_, infoDate_, levelDepth_, legFilter_,
      invalidLegs_, businessPeriod_;
  int srcRowNum_ = 0;
};
