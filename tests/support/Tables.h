// Reading the program's tables back as plain strings, the associate record's
// fields written out by name, and the reset of the tables and the shared
// reader state between cases.
#pragma once

#include <string>
#include <vector>

#include "data/HtmData.h"
#include "toolkit/WSCstring.h"

namespace support {

// Text field i of a table through its Out_ accessor, as UTF-8:
// outText(dat, &HtmDataSet::Out_cNo, 0), outText(tree, &TreeDataSet::Out_name, 2).
template <typename Table>
std::string outText(const Table& table, void (Table::*out)(int, WSCstring*) const, int i) {
  WSCstring text;
  (table.*out)(i, &text);
  return text.utf8();
}

using RecordIn = void (HtmDataSet::*)(int, WSCstring);
using RecordOut = void (HtmDataSet::*)(int, WSCstring*) const;

// Field `out` of record i of `dat`.
std::string field(RecordOut out, int i);
// Column title i of `dat`.
std::string title(int i);

// One field of the associate record: its name and its accessor pair.
struct RecordField {
  const char* name;
  RecordIn in;
  RecordOut out;
};

// The 44 fields in record order, written out here so that a test compares
// the program's own table against names it did not derive from it.
const std::vector<RecordField>& recordFields();

// Every non-empty field of record i of `dat` as "name=value" lines, in
// record order.
std::string filledFields(int i);

// Every field of record i of `dat`, each followed by a unit separator
// (0x1F): two records with equal lines hold equal fields.
std::string recordLine(int i);

// The state before a file open: both tables formatted, `dat.fileName`
// cleared, no report text (a text `html` points to is deleted), the progress
// dialog closed.
void resetReadState();

}  // namespace support
