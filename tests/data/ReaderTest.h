// The fixture of the report reader tests: fresh tables and no report text
// before and after each case.
#pragma once

#include <gtest/gtest.h>

#include "data/HtmData.h"
#include "support/Fixtures.h"
#include "support/Tables.h"

class ReaderTest : public ::testing::Test {
 protected:
  // Makes `html` hold a fixture read as a file open reads a saved report.
  static void LoadFixture(const char* name) {
    delete html;
    html = support::loadFixture(name, WS_EN_UTF8).release();
    ASSERT_NE(html, nullptr) << name;
  }
  void SetUp() override { support::resetReadState(); }
  void TearDown() override { support::resetReadState(); }
};
