// The associate table: counters, the store and read rules of the accessors,
// and what Format clears.
#include "data/HtmData.h"

#include <gtest/gtest.h>

#include <climits>

#include "data/ReaderTest.h"
#include "support/ReportText.h"
#include "support/Tables.h"

namespace {

using support::field;
using support::recordFields;
using support::title;

// Adds nothing to ReaderTest. The tests rely on dat starting with both counts at zero, as the
// first test checks, and each test stores only at the indices it names.
class HtmDataTest : public ReaderTest {};

TEST_F(HtmDataTest, FormattedTableIsEmptyAtEveryIndex) {
  EXPECT_EQ(dat.OutDataNum(), 0);
  EXPECT_EQ(dat.OutItemNameNum(), 0);
  // Capacity is indices 0 to 99, so -1 and 100 lie just outside it. With both counts at zero,
  // every index, inside or outside, must clear the destination rather than leave it untouched.
  for (const int i : {-1, 0, 1, 99, 100}) {
    for (const support::RecordField& f : recordFields()) {
      // The destination starts non-empty and labelled Shift_JIS. This proves a read both empties
      // it and relabels it UTF-8, rather than leaving old text or its label behind.
      WSCstring d("left over", WS_EN_SJIS);
      (dat.*f.out)(i, &d);
      EXPECT_STREQ(d.getString(), "") << f.name << " " << i;
      EXPECT_EQ(d.getEncoding(), WS_EN_UTF8);
    }
    WSCstring t("left over");
    dat.Out_item_name(i, &t);
    EXPECT_STREQ(t.getString(), "") << i;
  }
}

TEST_F(HtmDataTest, FieldTableNamesTheFieldsInRecordOrder) {
  // The two field lists must match in size and name order. A field added to only one of them fails
  // here, either on the size or at the first index where the names differ.
  ASSERT_EQ(std::size(kHtmRecordFields), recordFields().size());
  for (std::size_t k = 0; k < recordFields().size(); ++k)
    EXPECT_STREQ(kHtmRecordFields[k].name, recordFields()[k].name) << k;
}

TEST_F(HtmDataTest, EveryFieldHasItsOwnAccessorPair) {
  for (const support::RecordField& f : recordFields())
    (dat.*f.in)(3, WSCstring(f.name));
  for (const support::RecordField& f : recordFields())
    EXPECT_EQ(field(f.out, 3), f.name);
  EXPECT_EQ(dat.OutDataNum(), 4);
}

TEST_F(HtmDataTest, StoreInLastRecordMakesAllBeforeItCount) {
  // The data count becomes the highest stored index plus one, here 99 + 1 = 100. Records 0 to 98
  // count too but hold nothing, so they read empty.
  dat.In_level(99, WSCstring("7"));
  EXPECT_EQ(dat.OutDataNum(), 100);
  EXPECT_EQ(field(&HtmDataSet::Out_level, 99), "7");
  for (const int i : {0, 50, 98})
    EXPECT_EQ(support::filledFields(i), "") << i;
}

TEST_F(HtmDataTest, StoresOutsideTheCapacityChangeNothing) {
  dat.In_cNo(2, WSCstring("kept"));
  dat.In_item_name(1, WSCstring("title"));
  // Out-of-range stores, from INT_MIN to INT_MAX, must leave both counts exactly where the two
  // in-range stores set them: 2 + 1 = 3 records and 1 + 1 = 2 titles.
  for (const int i : {-1, 100, 1000, INT_MIN, INT_MAX}) {
    dat.In_cNo(i, WSCstring("dropped"));
    dat.In_pbFlag(i, WSCstring("dropped"));
    dat.In_item_name(i, WSCstring("dropped"));
  }
  EXPECT_EQ(dat.OutDataNum(), 3);
  EXPECT_EQ(dat.OutItemNameNum(), 2);
  EXPECT_EQ(field(&HtmDataSet::Out_cNo, 2), "kept");
  EXPECT_EQ(title(1), "title");
}

TEST_F(HtmDataTest, TitlesAndFieldsKeepSeparateCounts) {
  dat.In_item_name(5, WSCstring("t"));
  EXPECT_EQ(dat.OutItemNameNum(), 6);
  EXPECT_EQ(dat.OutDataNum(), 0);
  dat.In_sNo(1, WSCstring("s"));
  EXPECT_EQ(dat.OutItemNameNum(), 6);
  EXPECT_EQ(dat.OutDataNum(), 2);
  // A lower store never lowers a count.
  dat.In_sNo(0, WSCstring("s0"));
  dat.In_item_name(0, WSCstring("t0"));
  EXPECT_EQ(dat.OutDataNum(), 2);
  EXPECT_EQ(dat.OutItemNameNum(), 6);
}

TEST_F(HtmDataTest, ReadDeliversUtf8WhateverTheStoredLabel) {
  // "山田" in Shift_JIS.
  const WSCstring sjis("\x8E\x52\x93\x63", WS_EN_SJIS);
  // The stored text keeps its Shift_JIS label. Both read accessors convert on the way out, so the
  // same bytes return as UTF-8.
  dat.In_name(0, sjis);
  dat.In_item_name(0, sjis);
  WSCstring d;
  dat.Out_name(0, &d);
  EXPECT_EQ(d.getEncoding(), WS_EN_UTF8);
  EXPECT_STREQ(d.getString(), "山田");
  dat.Out_item_name(0, &d);
  EXPECT_EQ(d.getEncoding(), WS_EN_UTF8);
  EXPECT_STREQ(d.getString(), "山田");
}

TEST_F(HtmDataTest, LaterStoreOverwritesEarlierOne) {
  dat.In_eDate(4, WSCstring("JAN 1 2015"));
  dat.In_eDate(4, WSCstring("FEB 2 2015"));
  EXPECT_EQ(field(&HtmDataSet::Out_eDate, 4), "FEB 2 2015");
}

TEST_F(HtmDataTest, ReadingPastTheCountClearsButNeverStores) {
  dat.In_cNo(0, WSCstring("a"));
  WSCstring d("x");
  // Index 1 equals the count of 1, so the read clears d and stores nothing. The count stays 1, and
  // a null destination is passed over without touching record 0.
  dat.Out_cNo(1, &d);
  EXPECT_STREQ(d.getString(), "");
  EXPECT_EQ(dat.OutDataNum(), 1);
  dat.Out_cNo(0, nullptr);  // no destination: nothing happens
  EXPECT_EQ(field(&HtmDataSet::Out_cNo, 0), "a");
}

TEST_F(HtmDataTest, FormatKeepsFileNameAndClearsTheRest) {
  dat.fileName = "/home/u/HtmlReport Output Genealogy.htm";
  WSCstring* headers[] = {&dat.ownerName,  &dat.ownerCNo,    &dat.ownerCountry,
                          &dat.reportTime, &dat.infoDate,    &dat.levelDepth,
                          &dat.legFilter,  &dat.invalidLegs, &dat.businessPeriod};
  for (WSCstring* h : headers)
    *h = "value";
  dat.srcRowNum = 12;
  for (const support::RecordField& f : recordFields())
    (dat.*f.in)(10, WSCstring("Y"));
  dat.In_item_name(10, WSCstring("t"));

  dat.Format();

  EXPECT_STREQ(dat.fileName.getString(), "/home/u/HtmlReport Output Genealogy.htm");
  for (WSCstring* h : headers)
    EXPECT_STREQ(h->getString(), "");
  EXPECT_EQ(dat.srcRowNum, 0);
  EXPECT_EQ(dat.OutDataNum(), 0);
  EXPECT_EQ(dat.OutItemNameNum(), 0);
  // The old values do not come back when the count rises again.
  dat.In_cNo(10, WSCstring("c"));
  EXPECT_EQ(support::filledFields(10), "cNo=c\n");
  // Storing title 11 raises the title count to 12. That puts index 10 back inside the count, and
  // it still reads empty.
  dat.In_item_name(11, WSCstring("u"));
  EXPECT_EQ(title(10), "");
}

}  // namespace
