// HTML genealogy report in the lower-case tag style, read in two stages: the
// header stage on the GUI thread, then one row step per row on the loading
// thread, which may be cancelled through dialog_vis_status.

#include "data/HtmData.h"
#include "data/HtmReadCommon.h"
#include "data/TextNumber.h"
#include "toolkit/TextOps.h"

using htmlreport::kLowerStyle;

namespace {

// Whether a piece of text split at `split` can begin, or end, at byte `at`:
// the remembered bounds of a piece are used only when they still can.
bool startsPiece(std::string_view text, std::string_view split, std::size_t at) {
  return at == 0 || (at >= split.size() && at <= text.size() &&
                     text.substr(at - split.size(), split.size()) == split);
}

bool endsPiece(std::string_view text, std::string_view split, std::size_t at) {
  return at == text.size() || (at < text.size() && text.substr(at, split.size()) == split);
}

}  // namespace

bool HtmDataSet::HtmOnly_HeaderRead() {
  forgetRowPieces();
  if (html == nullptr) return false;
  bool prepared = false;
  const bool ok = htmlreport::readReportHead(*this, kLowerStyle, *html, rowPieces, &prepared);
  if (prepared) {
    // The pieces the header stage found are those of the text it left.
    rowCacheTotal = srcRowNum;
    rowCacheKept = std::min(rowCacheTotal, rowPieceMax);
    rowCacheText = html;
    rowCacheData = html->utf8().data();
    rowCacheBytes = html->utf8().size();
  } else {
    rememberRowPieces();
  }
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
    bool fresh = !cached;
    if (cached && a >= rowCacheTotal) {
      // Past the last piece: an empty piece.
    } else if (cached && a < rowCacheKept) {
      begin = rowPieces[a].begin;
      end = rowPieces[a].end;
      found = begin <= end && startsPiece(text, split, begin) && endsPiece(text, split, end);
      fresh = !found;
    } else if (cached) {
      const std::size_t from = rowPieces[rowCacheKept - 1].begin;
      found = startsPiece(text, split, from) &&
              textops::FindPiece(text, split, a, rowCacheKept - 1, from, &begin, &end);
      fresh = !startsPiece(text, split, from);
    }
    if (fresh) found = textops::FindPiece(text, split, a, 0, 0, &begin, &end);
    if (found) piece = text.substr(begin, end - begin);
  }
  return htmlreport::readReportRow(*this, kLowerStyle, a, piece, &dialog_vis_status) !=
         htmlreport::RowEnd::Cancelled;
}

void HtmDataSet::forgetRowPieces() {
  rowCacheText = nullptr;
  rowCacheData = nullptr;
  rowCacheBytes = 0;
  rowCacheTotal = 0;
  rowCacheKept = 0;
}

void HtmDataSet::rememberRowPieces() {
  forgetRowPieces();
  if (html == nullptr) return;
  const std::string_view text = html->utf8();
  const long long total = htmlreport::splitPieces(text, kLowerStyle.rowSplit, rowPieces);
  rowCacheTotal = clampToInt(total);
  rowCacheKept = std::min(rowCacheTotal, rowPieceMax);
  rowCacheText = html;
  rowCacheData = text.data();
  rowCacheBytes = text.size();
}
