// What the two tag styles of the report share, read as a file open reads
// either: the limit of 100 rows.
#include <gtest/gtest.h>

#include "data/HtmData.h"
#include "data/ReaderTest.h"
#include "support/ReportText.h"
#include "support/Tables.h"

namespace {

using support::field;
using support::numberedReport;
using support::readReport;
using support::renderReport;
using support::TagStyle;

// Runs each case once per tag style through the file-open path, lower-case stages first and then
// the upper-case reader.
class BothStylesTest : public ReaderTest, public ::testing::WithParamInterface<TagStyle> {};

// Exactly 100 rows read in full.
TEST_P(BothStylesTest, RowCountLimitIsOneHundredPieces) {
  ASSERT_TRUE(readReport(renderReport(numberedReport(GetParam(), 100))));
  EXPECT_EQ(dat.srcRowNum, 100);
  EXPECT_EQ(dat.OutDataNum(), 100);
  EXPECT_EQ(field(&HtmDataSet::Out_cNo, 0), "C0");
  EXPECT_EQ(field(&HtmDataSet::Out_cNo, 99), "C99");
  EXPECT_EQ(field(&HtmDataSet::Out_sNo, 99), "S99");

  dat.Format();
  // A 101st row makes the whole read fail. The pieces (101) and the two titles are still counted,
  // but no record is kept.
  EXPECT_FALSE(readReport(renderReport(numberedReport(GetParam(), 101))));
  EXPECT_EQ(dat.srcRowNum, 101);
  EXPECT_EQ(dat.OutItemNameNum(), 2);
  EXPECT_EQ(dat.OutDataNum(), 0);
}

// The name function gives the instances readable suffixes instead of numeric ones.
INSTANTIATE_TEST_SUITE_P(BothStyles, BothStylesTest,
                         ::testing::Values(TagStyle::Lower, TagStyle::Upper), [](const auto& info) {
                           return info.param == TagStyle::Lower ? "Lower" : "Upper";
                         });

}  // namespace
