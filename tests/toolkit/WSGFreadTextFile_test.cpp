/*
 * Reads a whole file into a new WSCstring that carries the encoding label the caller gives. The
 * tests check that only a CR directly before an LF is dropped, that missing, folder and null paths
 * give null, and that an empty file gives an empty text. writeTemp builds each file name from the
 * test name, the process id and a serial number, so no two files collide.
 */
#include "toolkit/WSGFreadTextFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

// Each case writes a file of its own: ctest runs the cases of this file as
// parallel processes.
std::string writeTemp(const std::string& bytes) {
  // Counts files within one process. The pid keeps the names of separate processes apart.
  static int serial = 0;
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = testing::TempDir() + "tessimo_read_" + test->name() + "_" +
                     std::to_string(getpid()) + "_" + std::to_string(serial++) + ".txt";
  // Binary mode writes the CR bytes unchanged, so the reader sees them.
  std::ofstream(name, std::ios::binary) << bytes;
  return name;
}

TEST(WSGFreadTextFileTest, ReadsInTextModeWithItsLabel) {
  struct Case {
    std::string bytes;
    std::string utf8;
  } cases[] = {
      {"a\r\nb\rc\r\n\x83\x65", "a\nb\rc\nテ"},
      {"\r\r\n\r", "\r\n\r"},  // only the CR right before LF goes
      {"\r\n\r\n", "\n\n"},
      {std::string(70000, 'x') + "\r\n", std::string(70000, 'x') + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8.substr(0, 16));
    const std::string name = writeTemp(c.bytes);
    // The caller owns the returned text. unique_ptr deletes it.
    std::unique_ptr<WSCstring> text(WSGFreadTextFile(name.c_str(), WS_EN_SJIS));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getEncoding(), WS_EN_SJIS);
    EXPECT_EQ(text->utf8(), c.utf8);
    std::remove(name.c_str());
  }
}

// A path that does not exist, a folder and a null pointer each give null instead of a text.
TEST(WSGFreadTextFileTest, MissingFileOrFolderGivesNull) {
  EXPECT_EQ(WSGFreadTextFile("/nonexistent/tessimo.htm", WS_EN_UTF8), nullptr);
  EXPECT_EQ(WSGFreadTextFile(testing::TempDir().c_str(), WS_EN_UTF8), nullptr);
  EXPECT_EQ(WSGFreadTextFile(nullptr, WS_EN_UTF8), nullptr);
}

TEST(WSGFreadTextFileTest, EmptyFileHoldsNothing) {
  const std::string name = writeTemp("");
  std::unique_ptr<WSCstring> text(WSGFreadTextFile(name.c_str(), WS_EN_UTF8));
  ASSERT_NE(text, nullptr);
  // The result is not null but holds no words.
  EXPECT_EQ(text->getWords("\n"), 0);
  std::remove(name.c_str());
}

}  // namespace
