// HTML genealogy report in the upper-case tag style, read in one call: the
// header, then every row up to the row count or the subtotal row.
#include "data/HtmData.h"
#include "data/HtmReadCommon.h"
#include "toolkit/private/TextOps.h"

using htmlreport::kUpperStyle;

bool HtmDataSet::HtmDataRead() {
  ForgetRowPieces();
  if (html == nullptr) return false;
  if (!htmlreport::readReportHead(*this, kUpperStyle, *html)) return false;

  const int rows = srcRowNum;
  const std::string_view text = html->utf8();
  const std::string_view split = kUpperStyle.rowSplit;
  std::size_t from = 0;
  for (int r = 0; r < rows; ++r) {
    const std::size_t next = textops::Find(text, split, from);
    const std::string_view piece =
        text.substr(from, next == std::string_view::npos ? std::string_view::npos : next - from);
    if (htmlreport::readReportRow(*this, kUpperStyle, r, piece, nullptr) ==
        htmlreport::RowEnd::Subtotal)
      break;
    if (next == std::string_view::npos) break;
    from = next + split.size();
  }
  return true;
}
