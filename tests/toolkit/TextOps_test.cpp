// The byte-level text operations under the text class and the report readers.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/TextOps.h"

namespace {

using textops::Find;

// Every needle at every place of haystacks around the 16-byte steps of the
// search, next to near misses that share its first or last byte.
TEST(TextOpsTest, FindAgreesWithAPlainSearch) {
  const std::string needles[] = {"<", "</", "</td", "<tr class=", "小計", "gif\">", "aa"};
  for (const std::string& x : needles) {
    for (std::size_t size = 0; size <= 40; ++size) {
      for (std::size_t at = 0; at + x.size() <= size; ++at) {
        std::string s(size, '<');
        for (std::size_t k = 0; k < size; ++k)
          s[k] = "<d/a"[k % 4];
        s.replace(at, x.size(), x);
        const std::string_view v = s;
        for (std::size_t from = 0; from <= size + 1; ++from)
          ASSERT_EQ(Find(v, x, from), from > size ? std::string_view::npos : v.find(x, from))
              << x << " in " << s << " from " << from;
      }
    }
  }
  EXPECT_EQ(Find("", "x"), std::string_view::npos);
  EXPECT_EQ(Find("abc", ""), 0u);
  EXPECT_EQ(Find("abc", "abcd"), std::string_view::npos);
}

TEST(TextOpsTest, ReplacingAndCounting) {
  struct Case {
    const char* text;
    const char* from;
    const char* to;
    std::size_t max;
    const char* result;
  } cases[] = {
      {"aaa", "aa", "", 0, "a"},                    // non-overlapping, from the left
      {"&nb&nbsp;sp;", "&nbsp;", "", 0, "&nbsp;"},  // what a deletion forms stays
      {"a  b  c", "  ", " ", 1, "a b  c"},
      {"1,2,3", ",", "と", 0, "1と2と3"},
      {"", ",", "x", 0, ""},
      {"abc", "", "x", 0, "abc"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(textops::ReplaceAll(c.text, c.from, c.to, c.max), c.result) << c.text;

  EXPECT_EQ(textops::CountPieces("", "<tr class="), 0);
  EXPECT_EQ(textops::CountPieces("x", "<tr class="), 1);
  EXPECT_EQ(textops::CountPieces("<tr class=", "<tr class="), 2);
  EXPECT_EQ(textops::CountPieces("a<tr class=b<tr class=", "<tr class="), 3);
}

TEST(TextOpsTest, PiecesOfASplit) {
  const std::string_view s = "a|bc||d";
  const char* pieces[] = {"a", "bc", "", "d"};
  for (long long k = 0; k < 4; ++k) {
    std::size_t begin = 0;
    std::size_t end = 0;
    ASSERT_TRUE(textops::FindPiece(s, "|", k, 0, 0, &begin, &end)) << k;
    EXPECT_EQ(s.substr(begin, end - begin), pieces[k]) << k;
    // Starting from piece 1, which begins at byte 2, gives the same bounds.
    if (k >= 1) {
      std::size_t b2 = 0;
      std::size_t e2 = 0;
      ASSERT_TRUE(textops::FindPiece(s, "|", k, 1, 2, &b2, &e2)) << k;
      EXPECT_EQ(b2, begin) << k;
      EXPECT_EQ(e2, end) << k;
    }
  }
  std::size_t begin = 0;
  std::size_t end = 0;
  EXPECT_FALSE(textops::FindPiece(s, "|", 4, 0, 0, &begin, &end));
  EXPECT_FALSE(textops::FindPiece(s, "|", 0, 1, 2, &begin, &end));
  EXPECT_FALSE(textops::FindPiece(s, "|", 1, 0, 99, &begin, &end));
}

}  // namespace
