// HTML genealogy report in the lower-case tag style, read in two stages: the
// header stage on the GUI thread, then one row step per row on the loading
// thread, which may be cancelled through dialog_vis_status.
#include <climits>

#include "data/HtmData.h"
#include "data/HtmReadCommon.h"

using htmread::kLowerStyle;

bool HtmDataSet::HtmOnly_HeaderRead() {
  ForgetRowPieces();
  if (html == nullptr) return false;
  const bool ok = htmread::ReadReportHead(*this, kLowerStyle, *html);
  RememberRowPieces();
  return ok;
}

bool HtmDataSet::HtmOnly_RecordRead(int a) {
  if (!dialog_vis_status.load()) {
    srcRowNum = 0;
    return false;
  }
  std::string_view piece;
  if (html != nullptr && a >= 0) {
    const std::string_view text = html->utf8();
    const std::string_view split = kLowerStyle.rowSplit;
    const bool cached =
        html == rowCacheText && text.data() == rowCacheData && text.size() == rowCacheBytes;
    std::size_t begin = 0;
    std::size_t end = 0;
    bool found = false;
    if (cached && a >= rowCacheTotal) {
      // Past the last piece: an empty piece.
    } else if (cached && a < rowCacheKept) {
      begin = rowPieces[a].begin;
      end = rowPieces[a].end;
      // The bounds must still be piece bounds of this text.
      found = begin <= end && end <= text.size() &&
              (begin == 0 || (begin >= split.size() &&
                              text.substr(begin - split.size(), split.size()) == split)) &&
              (end == text.size() || text.substr(end, split.size()) == split);
      if (!found) found = htmread::FindPiece(text, split, a, 0, 0, &begin, &end);
    } else if (cached && rowCacheKept > 0 && rowPieces[rowCacheKept - 1].begin <= text.size()) {
      found = htmread::FindPiece(text, split, a, rowCacheKept - 1,
                                 rowPieces[rowCacheKept - 1].begin, &begin, &end);
    } else {
      found = htmread::FindPiece(text, split, a, 0, 0, &begin, &end);
    }
    if (found) piece = text.substr(begin, end - begin);
  }
  return htmread::ReadReportRow(*this, kLowerStyle, a, piece, &dialog_vis_status) !=
         htmread::RowEnd::Cancelled;
}

void HtmDataSet::ForgetRowPieces() {
  rowCacheText = nullptr;
  rowCacheData = nullptr;
  rowCacheBytes = 0;
  rowCacheTotal = 0;
  rowCacheKept = 0;
}

void HtmDataSet::RememberRowPieces() {
  ForgetRowPieces();
  if (html == nullptr) return;
  const std::string_view text = html->utf8();
  const std::string_view split = kLowerStyle.rowSplit;
  if (!text.empty()) {
    long long total = 0;
    std::size_t from = 0;
    for (;;) {
      const std::size_t next = htmread::Find(text, split, from);
      if (total < rowPieceMax) {
        rowPieces[total] = {from, next == std::string_view::npos ? text.size() : next};
        rowCacheKept = static_cast<int>(total + 1);
      }
      ++total;
      if (next == std::string_view::npos) break;
      from = next + split.size();
    }
    rowCacheTotal = total > INT_MAX ? INT_MAX : static_cast<int>(total);
  }
  rowCacheText = html;
  rowCacheData = text.data();
  rowCacheBytes = text.size();
}
