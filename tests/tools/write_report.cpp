// Writes a saved report for the scripts that drive the built program:
// write_report ROWS PATH [PAD [no-sponsor]]. The report is the tests'
// lower-case report of ROWS associates (a report holds at most 100); PAD
// blanks after the country in each row make it as big as wanted, so that its
// rows take a while to read. With "no-sponsor" the owner's row lacks the
// sponsor number.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "support/ReportFiles.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: write_report ROWS PATH [PAD [no-sponsor]]\n";
    return 2;
  }
  const int rows = std::atoi(argv[1]);
  const long pad = argc > 3 ? std::atol(argv[3]) : 0;
  const bool noSponsor = argc > 4 && std::strcmp(argv[4], "no-sponsor") == 0;
  std::string report =
      noSponsor ? support::lowerReportWithoutSponsor(rows) : support::lowerReport(rows);
  const std::string cell = "<td class=\"body\">JPN";
  const std::string blanks(static_cast<std::size_t>(pad > 0 ? pad : 0), '.');
  for (std::size_t at = report.find(cell); at != std::string::npos;
       at = report.find(cell, at + cell.size() + blanks.size()))
    report.insert(at + cell.size(), blanks);
  std::ofstream out(argv[2], std::ios::binary);
  out << report;
  return out ? 0 : 1;
}
