// HTML genealogy report in the upper-case tag style, read in one call: the
// header, then every row up to the row count or the subtotal row.
#include "data/HtmData.h"
#include "data/HtmReadCommon.h"
#include "toolkit/TextOps.h"

using htmlreport::kUpperStyle;

bool HtmDataSet::HtmDataRead() {
  forgetRowPieces();
  if (html == nullptr) return false;
  HtmRowPiece pieces[rowPieceMax];
  bool prepared = false;
  if (!htmlreport::readReportHead(*this, kUpperStyle, *html, pieces, &prepared)) return false;

  // At most 100 pieces: every one of them is among those kept.
  const int rows = srcRowNum;
  const std::string_view text = html->utf8();
  for (int r = 0; r < rows; ++r) {
    const std::string_view piece = text.substr(pieces[r].begin, pieces[r].end - pieces[r].begin);
    if (htmlreport::readReportRow(*this, kUpperStyle, r, piece, nullptr) ==
        htmlreport::RowEnd::Subtotal)
      break;
  }
  return true;
}
