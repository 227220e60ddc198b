// An export written by a Windows program: Shift_JIS of the Windows variant,
// whose extension characters are common in names and company names.
#include <gtest/gtest.h>

#include <memory>

#include "app/ReportRead.h"
#include "data/HtmData.h"
#include "support/Fixtures.h"
#include "support/Tables.h"

namespace {

TEST(WindowsExportTest, ExtensionCharactersInNamesSurvive) {
  support::resetReadState();
  std::unique_ptr<WSCstring> text = support::loadFixture("qeld_windows_variant.QELD", WS_EN_SJIS);
  ASSERT_TRUE(text);
  ASSERT_TRUE(ReadExportText(text.get()));
  ASSERT_EQ(dat.OutDataNum(), 4);
  EXPECT_EQ(dat.ownerName.utf8(), "髙橋 一郎");

  struct Row {
    const char* name;
    const char* sponsor;
  } rows[] = {
      {"髙橋 一郎", "鈴木 一郎"},
      {"山﨑 花子", "髙橋 一郎"},
      {"㈱山田商事", "髙橋 一郎"},
      {"サロン①", "㈱山田商事"},
  };
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(support::field(&HtmDataSet::Out_name, r), rows[r].name);
    EXPECT_EQ(support::field(&HtmDataSet::Out_sName, r), rows[r].sponsor);
  }
}

}  // namespace
