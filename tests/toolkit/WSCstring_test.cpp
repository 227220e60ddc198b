#include "toolkit/WSCstring.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WSCstringTest, NothingAndEmptyFieldsCountDifferently) {
  WSCstring none;
  EXPECT_EQ(none.getWords(">"), 0);
  WSCstring fromEmpty("");
  EXPECT_EQ(fromEmpty.getWords(">"), 0);
  EXPECT_STREQ(fromEmpty.getString(), "");
  EXPECT_STREQ(fromEmpty.getString(WS_EN_SJIS), "");

  WSCstring field = WSCstring("a,,b").getWord(1, ",");
  EXPECT_STREQ(field.getString(), "");
  EXPECT_EQ(field.getWords(","), 1);
  WSCstring copy = field;
  EXPECT_EQ(copy.getWords(","), 1);

  WSCstring emptied("abc");
  emptied.delString("abc");
  EXPECT_EQ(emptied.getWords(">"), 0);
}

TEST(WSCstringTest, WordsCutAtTheWholeDelimiter) {
  struct Case {
    const char* text;
    const char* delim;
    long words;
    long n;
    const char* word;
  } cases[] = {
      {"a<>b<>c", "<>", 3, 1, "b"}, {"a<>b<>c", "<>", 3, 2, "c"},      {"a<>b<>c", "<>", 3, 3, ""},
      {"<>", "<>", 2, 0, ""},       {"aaa", "aa", 2, 1, "a"},  // non-overlapping from the left
      {"x", ">", 1, 0, "x"},        {"名前>氏名>", ">", 3, 1, "氏名"}, {"a\tb\t", "\t", 3, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WSCstring s(c.text);
    EXPECT_EQ(s.getWords(c.delim), c.words);
    EXPECT_STREQ(s.getWord(c.n, c.delim).getString(), c.word);
  }
  EXPECT_EQ(WSCstring("a\nb\n").getLines(), 3);
}

TEST(WSCstringTest, PositionsCountCharacters) {
  WSCstring s("ユニラテラル系図<td>");
  EXPECT_EQ(s.getChars(), 12);
  EXPECT_EQ(s.isExist("系図"), 6);
  EXPECT_EQ(s.isExist("<td>"), 8);
  EXPECT_EQ(s.isExist("TD"), -1);  // case-sensitive
  EXPECT_EQ(s.isExist(""), -1);

  s.deleteChars(0, 6);
  EXPECT_STREQ(s.getString(), "系図<td>");
  s.cutString(3);
  EXPECT_STREQ(s.getString(), "系図<");
  s.deleteChar(1);
  EXPECT_STREQ(s.getString(), "系<");
  s.insertString(1, "統");
  EXPECT_STREQ(s.getString(), "系統<");
  s.insertString(99, "x");
  EXPECT_STREQ(s.getString(), "系統<x");
  s.cutString(99);
  s.deleteChars(99, 2);
  s.deleteChars(-1, 2);
  EXPECT_STREQ(s.getString(), "系統<x");
}

TEST(WSCstringTest, ReplaceAndDeleteCountFromTheLeft) {
  struct Case {
    const char* text;
    const char* from;
    const char* to;
    long max;
    long count;
    const char* result;
  } cases[] = {
      {"a  b   c", "  ", " ", 0, 2, "a b  c"},
      {"1,234,567", ",", "", 0, 2, "1234567"},
      {"&nbsp;x&nbsp;y&nbsp;", "&nbsp;", " ", 2, 2, " x y&nbsp;"},
      {"0101", "01", "JAN", 1, 1, "JAN01"},
      {"abc", "", "x", 0, 0, "abc"},
      {"abc", "z", "x", 0, 0, "abc"},
      {"aaaa", "aa", "a", 0, 2, "aa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WSCstring s(c.text);
    EXPECT_EQ(s.replaceString(c.from, c.to, c.max), c.count);
    EXPECT_STREQ(s.getString(), c.result);
  }
  WSCstring d("a</td>b</td>c");
  EXPECT_EQ(d.delString("</td>", 1), 1);
  EXPECT_STREQ(d.getString(), "ab</td>c");
}

TEST(WSCstringTest, BlanksAndLineFeeds) {
  WSCstring s("  \t x\ny\n");
  s.delHeadSpace();
  EXPECT_STREQ(s.getString(), "\t x\ny\n");
  s.delLineFeed();
  EXPECT_STREQ(s.getString(), "\t xy");
  WSCstring blanks("   ");
  blanks.delHeadSpace();
  EXPECT_EQ(blanks.getChars(), 0);
  EXPECT_EQ(blanks.getWords(","), 0);
}

TEST(WSCstringTest, AppendsTextsAndDecimalNumbers) {
  WSCstring s("BP");
  s << "2015-" << 6L << WSCstring("/") << -12 << 0L;
  EXPECT_STREQ(s.getString(), "BP2015-6/-120");
}

TEST(WSCstringTest, ShiftJisConvertsBothWays) {
  const std::string sjis =
      "\x83\x65\x83\x58\x83\x67\x09"
      "ABC";  // テスト\tABC
  WSCstring s(std::string_view(sjis), WS_EN_SJIS);
  EXPECT_EQ(s.getEncoding(), WS_EN_SJIS);
  EXPECT_EQ(s.utf8(), "テスト\tABC");
  EXPECT_EQ(s.getChars(), 7);
  EXPECT_EQ(std::string(s.getString()), sjis);  // its own encoding
  EXPECT_STREQ(s.getString(WS_EN_UTF8), "テスト\tABC");

  // Width estimates use the Shift_JIS byte length: two bytes a full-width
  // character, one a half-width one.
  EXPECT_EQ(std::string(WSCstring("ﾄﾙ使用 12").getString(WS_EN_SJIS)).size(), 9u);
}

TEST(WSCstringTest, UnmappableAndInvalidInputNeverTruncates) {
  // U+FF5E has no Shift_JIS mapping: it becomes "?" and the rest follows.
  EXPECT_STREQ(WSCstring("5/9～6/5").getString(WS_EN_SJIS), "5/9?6/5");
  EXPECT_STREQ(WSCstring("～～").getString(WS_EN_SJIS), "??");

  // Invalid Shift_JIS bytes become U+FFFD, one per byte.
  const std::string bad =
      "A\xFF\x80"
      "B\x81";  // 0x81 is a lead byte cut short
  WSCstring s(std::string_view(bad), WS_EN_SJIS);
  EXPECT_EQ(s.utf8(),
            "A\xEF\xBF\xBD\xEF\xBF\xBD"
            "B\xEF\xBF\xBD");

  // Invalid UTF-8 keeps its bytes; each stray byte is one character.
  const std::string raw =
      "a\xE3\x81"
      "b\xFF";
  WSCstring u(std::string_view(raw), WS_EN_UTF8);
  EXPECT_EQ(u.getChars(), 5);
  EXPECT_EQ(u.isExist("b"), 3);
  u.deleteChars(1, 2);
  EXPECT_EQ(u.utf8(), "ab\xFF");
  EXPECT_STREQ(u.getString(WS_EN_SJIS), "ab?");
  // One "?" each for a character past the BMP and the stray byte after it.
  WSCstring astral(std::string_view("\xF3\xA0\x80\x87\x98"
                                    "8"),
                   WS_EN_UTF8);
  EXPECT_STREQ(astral.getString(WS_EN_SJIS), "??8");
}

TEST(WSCstringTest, ShiftJisReadsTheWindowsVariant) {
  const std::string fffd = "\xEF\xBF\xBD";
  struct Case {
    const char* label;
    std::string bytes;
    std::string utf8;
  } cases[] = {
      // Codes only the Windows variant assigns reach the text as themselves.
      {"company mark", "\x87\x8A\x8E\x52\x93\x63\x8F\xA4\x8E\x96", "㈱山田商事"},
      {"circled digit", "\x87\x40\x82\xA0", "①あ"},
      {"IBM extension", "\xFA\xB1\xFB\xFC", "﨑髙"},
      {"NEC-selected IBM extension", "\xEE\xE0\xED\x95", "髙﨑"},
      // The strict table keeps every code it assigns.
      {"strict wave dash", "\x81\x60", "〜"},
      // A pair no table assigns is one U+FFFD; the next character survives.
      {"unassigned pair before kana", "\x85\x40\x82\xA0", fffd + "あ"},
      {"unassigned pair before ASCII",
       "\x86\xFC"
       "AB",
       fffd + "AB"},
      {"unassigned pair at the end", "x\xEF\x40", "x" + fffd},
      // A lead byte whose next byte cannot end a pair is one U+FFFD alone.
      {"lead before a tab", "\x81\t1", fffd + "\t1"},
      {"byte that starts nothing", "\xA0\x82\xA0", fffd + "あ"},
      {"lead at the end", "\x82\xA0\x82", "あ" + fffd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(WSCstring(std::string_view(c.bytes), WS_EN_SJIS).utf8(), c.utf8);
  }

  // Conversion to Shift_JIS stays with the strict table: a character only
  // the Windows variant has is "?" and counts one byte in width estimates.
  EXPECT_EQ(std::string(WSCstring("㈱山田").getString(WS_EN_SJIS)), "?\x8E\x52\x93\x63");
}

TEST(WSCstringTest, LabelFollowsTheText) {
  WSCstring s("テスト");
  s.setEncoding(WS_EN_SJIS);
  WSCstring copy = s;
  EXPECT_EQ(copy.getEncoding(), WS_EN_SJIS);
  EXPECT_EQ(copy.getWord(0, "x").getEncoding(), WS_EN_SJIS);
  copy.clear();
  EXPECT_EQ(copy.getEncoding(), WS_EN_UTF8);
  EXPECT_TRUE(copy.isNull());
}

}  // namespace
