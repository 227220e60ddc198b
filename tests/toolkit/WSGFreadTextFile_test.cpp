#include "toolkit/WSGFreadTextFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

std::string writeTemp(const std::string& bytes) {
  std::string name = testing::TempDir() + "tessimo_read_test.txt";
  std::ofstream(name, std::ios::binary) << bytes;
  return name;
}

TEST(WSGFreadTextFileTest, ReadsInTextModeWithItsLabel) {
  const std::string name = writeTemp("a\r\nb\rc\r\n\x83\x65");
  std::unique_ptr<WSCstring> text(WSGFreadTextFile(name.c_str(), WS_EN_SJIS));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getEncoding(), WS_EN_SJIS);
  EXPECT_EQ(text->utf8(), "a\nb\rc\nテ");
  std::remove(name.c_str());
}

TEST(WSGFreadTextFileTest, MissingFileOrFolderGivesNull) {
  EXPECT_EQ(WSGFreadTextFile("/nonexistent/tessimo.htm", WS_EN_UTF8), nullptr);
  EXPECT_EQ(WSGFreadTextFile(testing::TempDir().c_str(), WS_EN_UTF8), nullptr);
  EXPECT_EQ(WSGFreadTextFile(nullptr, WS_EN_UTF8), nullptr);
}

TEST(WSGFreadTextFileTest, EmptyFileHoldsNothing) {
  const std::string name = writeTemp("");
  std::unique_ptr<WSCstring> text(WSGFreadTextFile(name.c_str(), WS_EN_UTF8));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getWords("\n"), 0);
  std::remove(name.c_str());
}

}  // namespace
