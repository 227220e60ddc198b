/*
 * Builds the text of a saved lower-case report and writes test files into a scratch folder owned
 * by this process. lowerReport assembles the page from top to bottom: a header table, a ten-column
 * title row, one row per associate and a subtotal row. lowerReportWithoutSponsor produces that
 * text and then blanks one cell. scratchDir creates the folder through a function-local static
 * ScratchFolder on its first call, and writeScratchFile puts each file under that folder.
 */
#include "support/ReportFiles.h"

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace support {

namespace {

// These are the ten title cells, in the order each data row in lowerReport writes its ten cells,
// so a change here needs the matching change in the row loop.
const char* const kTitles[] = {"コントロール番号",
                               "氏名",
                               "&nbsp;",
                               "登録国",
                               "アクチュアル・レベル:",
                               "今ピリオドのPPV",
                               "AO（オート・オーダー）",
                               "登録日",
                               "電話番号",
                               "エンローラー コントロール番号"};

// Gives the control number of associate i as "JP" followed by 1000000 + i, so cNo(0) is the
// owner's "JP1000000" and cNo(3) is "JP1000003".
std::string cNo(int i) {
  return "JP" + std::to_string(1000000 + i);
}

// The folder is named after the process id under the system temp directory, and create_directories
// reuses a folder that is already there.
class ScratchFolder {
 public:
  ScratchFolder() {
    path_ =
        (std::filesystem::temp_directory_path() / ("tessimo-test-" + std::to_string(::getpid())))
            .string();
    std::filesystem::create_directories(path_);
  }
  // Removal uses the error_code overload, so a failure at process exit is ignored instead of
  // throwing out of the destructor.
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

std::string lowerReport(int rows) {
  std::string s;
  s +=
      "<html>\n<head>\n<META HTTP-EQUIV=\"Content-Type\" content=\"text/html\">\n</head>\n<body>\n";
  s += "<table width=\"100%\">\n<tr><td class=\"title\">ユニラテラル系図</td></tr>\n";
  s +=
      "<tr><td class=\"bodyBold\" width=\"60%\">YAMADA, HANAKO －コントロール番号：JP1000000<br>\n";
  s += "登録国 JPN</td>\n<td class=\"W\" align=\"right\">2015/06/27 10:15  作成</td></tr>\n";
  s += "<tr><td class=\"bodyBold\" width=\"60%\">2015/06/27,&nbsp;10:00&nbsp;  "
       "現在の情報</td></tr>\n";
  s += "<tr><td class=\"body\">ビジネス・ピリオド： 2015-07</td></tr>\n</table>\n";
  s += "<table class=\"report\">\n<tr>\n";
  for (const char* t : kTitles)
    s += std::string("<td class=\"C\" width=\"10%\">") + t + "</td>\n";
  s += "</tr>\n";
  for (int i = 0; i < rows; ++i) {
    // Row i writes its own number as cNo(i + 1) and its sponsor's number as cNo(sponsor). For i =
    // 3, sponsor is (3 - 1) / 2 + 1 = 2, so JP1000004 is sponsored by JP1000002. Row 0 is
    // sponsored by the owner, JP1000000.
    const int sponsor = i == 0 ? 0 : (i - 1) / 2 + 1;
    s += i % 2 == 0 ? "<tr class=\"G\">\n" : "<tr class=\"W\">\n";
    s += "<td><a href=\"/detail?id=" + std::to_string(i) + "\">" + cNo(i + 1) + "</a></td>\n";
    s += "<td class=\"body\">YAMADA  TARO" + std::to_string(i + 1) + "</td>\n";
    s += "<td class=\"body\">" + cNo(sponsor) + "</td>\n";
    s += "<td class=\"body\">JPN</td>\n";
    // Level cycles through 1, 2, 3, and the PPV reads "1,100.00" for row 0, "1,105.00" for row 5.
    s += "<td class=\"body\" align=\"right\">" + std::to_string(1 + i % 3) + "</td>\n";
    s += "<td class=\"body\" align=\"right\">1," + std::to_string(100 + i) + ".00</td>\n";
    // Rows 0, 4, 8 and so on get the check image in the AO column, and the other rows get a blank
    // cell.
    s += i % 4 == 0 ? "<td class=\"body\"><img src=\"/images/check.gif\"></td>\n"
                    : "<td class=\"body\">&nbsp;</td>\n";
    s += "<td class=\"body\">JUN " + std::to_string(1 + i % 28) + " 2015</td>\n";
    s += "<td class=\"body\">03-0000-0000</td>\n";
    // Every other associate was enrolled by its sponsor.
    s += "<td class=\"body\">" + cNo(i % 2 == 0 ? sponsor : 0) + "</td>\n</tr>\n";
  }
  // The subtotal row has a fixed value and does not depend on rows.
  s += "<tr>\n<td class=\"bodyVerySmallBold\">小計</td>\n<td>1,000</td>\n</tr>\n";
  s += "</table>\n</body>\n</html>\n";
  return s;
}

std::string scratchDir() {
  // The static is created on the first call, so the folder appears only once something asks for
  // it, and its destructor removes the folder when static objects are destroyed at exit.
  static ScratchFolder folder;
  return folder.path();
}

std::string lowerReportWithoutSponsor(int rows) {
  std::string report = lowerReport(rows);
  const std::string owner = "<td class=\"body\">JP1000000</td>";
  // Only the first exact match is replaced, and that is row 0's sponsor cell. The header writes
  // the owner's number outside such a cell. The enroller cells of later rows keep JP1000000.
  report.replace(report.find(owner), owner.size(), "<td class=\"body\"></td>");
  return report;
}

std::string writeScratchFile(const std::string& name, const std::string& bytes) {
  const std::string path = scratchDir() + "/" + name;
  // Any folders in name are made under the scratch folder before the file is opened. trunc
  // replaces an existing file, and binary writes the bytes unchanged.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return path;
}

}  // namespace support
