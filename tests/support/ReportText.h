// Report texts made for tests, benchmarks and fuzz seeds: HTML genealogy
// reports in either tag style and tab-separated exports in Shift_JIS.
#pragma once

#include <string>
#include <vector>

#include "toolkit/WSCstring.h"

namespace support {

enum class TagStyle { Lower, Upper };

// An HTML genealogy report: a fixed header block naming the owner
// "OWNER, NAME" (control number JP9999999, country JPN), the report time
// "2015/06/27 10:15", the information date "2015/06/27, 10:00", the given
// filter lines and the business period "2015-07"; then a title row, the data
// rows and a subtotal row.
struct HtmlReport {
  TagStyle style = TagStyle::Lower;
  std::vector<std::string> titles;             // contents of the title cells
  std::vector<std::vector<std::string>> rows;  // contents of the data cells
  std::string filters;                         // header lines before the business period
  bool subtotal = true;
  // Attributes of every data cell's opening tag; empty: a plain body cell.
  // A cell whose contents start with a link opens with a bare tag, as the
  // member tool writes it.
  std::string cellAttributes;
};

// The report as text (UTF-8).
std::string renderReport(const HtmlReport& report);

// A report of n rows under the titles "コントロール番号" and a blank title
// (read as "（空白1）"); row i holds control number "C<i>" and sponsor
// number "S<i>".
HtmlReport numberedReport(TagStyle style, int n);

// The report the reader benchmarks use: 100 associates under the 51 column
// titles of a full member-tool report, with links, images, dates and numbers
// with thousands separators in their cells, about 290 KB.
std::string fullReport(TagStyle style);

// Makes `html` point to a new copy of `text` (UTF-8), deleting the text it
// pointed to.
void loadReport(const std::string& text);

// Reads `text` (UTF-8) as a file open reads a saved report
// (ReadReportText); returns its result.
bool readReport(const std::string& text);

// The column names an export must start with for the reader to take it.
extern const std::string kExportSignature;

// A UTF-8 text turned into the Shift_JIS bytes of a real export, labelled
// Shift_JIS.
WSCstring sjisText(const std::string& utf8);

// An export of a header line and 100 associates in three-way sponsor lines,
// in Shift_JIS as saved.
WSCstring fullExport();

}  // namespace support
