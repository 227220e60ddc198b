// Deleting several markers in one pass gives the text that deleting them one
// after the other gives, also where a deletion joins its neighbours into a
// marker.
#include "data/MarkerDeletion.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "data/HtmReadCommon.h"
#include "toolkit/TextOps.h"

namespace {

std::string oneAfterTheOther(std::string_view text, std::span<const std::string_view> markers) {
  std::string rest(text);
  for (const std::string_view m : markers)
    rest = textops::DeleteAll(rest, m);
  return rest;
}

std::string together(std::string_view text, std::span<const std::string_view> markers) {
  std::string out = "left over from an earlier report";
  deleteMarkers(text, markers, out);
  return out;
}

TEST(MarkerDeletionTest, RowMarkersOfBothStyles) {
  const struct {
    const char* what;
    std::string text;
    std::string expected;
  } cases[] = {
      {"empty text", "", ""},
      {"nothing to delete", "<td class=\"x\">v1>", "<td class=\"x\">v1>"},
      {"a cell of each kind",
       "\"G\">\n<td><a href=\"/d?id=1\">JP1</a></td>\n<td>1,234&nbsp;</td>\n<td><img "
       "src=\"/companies/quarnelle/images/check.gif\"></td>\n",
       "\"G\">\nhref=\"/d?id=1\">JP1>\n<td>1234>\n<td>check.>\n"},
      // A deletion that joins its neighbours into a later marker: the later
      // round deletes it.
      {"link close formed by the link opening", "<<td><a /a>x", "x"},
      {"cell end formed by a thousands separator", "</t,d>", ">"},
      // Into an earlier marker, or the same one: it stays, since that round
      // has passed.
      {"link opening formed by a separator", "<td><,a x", "<td><a x"},
      {"blank formed inside a blank", "&nb&nbsp;sp;", "&nbsp;"},
      {"marker at the very end", "v</td", "v"},
      {"marker cut off at the end", "v</t", "v</t"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(together(c.text, htmlreport::kLowerStyle.rowDeletions), c.expected) << c.what;
    EXPECT_EQ(together(c.text, htmlreport::kLowerStyle.rowDeletions),
              oneAfterTheOther(c.text, htmlreport::kLowerStyle.rowDeletions))
        << c.what;
    EXPECT_EQ(together(c.text, htmlreport::kUpperStyle.rowDeletions),
              oneAfterTheOther(c.text, htmlreport::kUpperStyle.rowDeletions))
        << c.what;
  }
}

TEST(MarkerDeletionTest, MarkersThatCanOverlapAreDeletedInTurn) {
  const std::string_view overlapping[] = {"bc", "ab"};
  EXPECT_EQ(together("abc", overlapping), "a");
  const std::string_view nested[] = {",", "a,b"};
  EXPECT_EQ(together("a,b", nested), "ab");
  const std::string_view empty[] = {"", "x"};
  EXPECT_EQ(together("axb", empty), "ab");
}

// Texts made of pieces of the markers, so that joins are frequent.
TEST(MarkerDeletionTest, SameAsOneAfterTheOtherOnMixedPieces) {
  const std::vector<std::string> pieces = {
      "<",    "td",  "><a ", "</", "a>",
      "<BR>", "&nb", "sp;",  ",",  "</td",
      "gif",  "\">", "x",    "\n", "<img src=\"/companies/quarnelle/images/"};
  std::mt19937 random(20150627);
  for (int n = 0; n < 3000; ++n) {
    std::string text;
    const int length = static_cast<int>(random() % 12);
    for (int k = 0; k < length; ++k)
      text += pieces[random() % pieces.size()];
    for (const auto* style : {&htmlreport::kLowerStyle, &htmlreport::kUpperStyle}) {
      ASSERT_EQ(together(text, style->rowDeletions), oneAfterTheOther(text, style->rowDeletions))
          << text;
    }
  }
}

}  // namespace
