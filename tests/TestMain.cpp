// The entry of every test suite: the tests, then the windows the toolkit made
// on its own go while Qt can still delete them (it cannot once the process
// exits), as they do at the end of the program's run.
#include <gtest/gtest.h>

#include "toolkit/WStestSeam.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  tk::seam::endWindows();
  return result;
}
