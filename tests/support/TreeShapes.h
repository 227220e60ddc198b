// Trees of a chosen shape for the view's tests and benchmarks: the
// associate table is filled with made-up associates linked as the shape says,
// the header gives a report of business period 2015-06 with the data of
// 5 June, and the tree is built the way a file open builds it.
#pragma once

#include <vector>

namespace support {

// Entry i is the index of associate i's sponsor, -1 for the report's root.
using TreeShape = std::vector<int>;

// The root alone, then n - 1 associates all sponsored by it (one row).
TreeShape fanShape(int n);
// A chain of n associates, each sponsored by the one before.
TreeShape chainShape(int n);
// n associates, associate i sponsored by associate (i - 1) / 2.
TreeShape binaryShape(int n);

// Fills the associate table from the shape, builds the title texts in the
// given caption language (0 Japanese, 1 English) and the tree. Associate i
// has control number "JP" + (1000001 + i), a name, 120 points in the
// current period and 40 in each earlier one.
void buildShapedTree(const TreeShape& shape, int language = 0);

}  // namespace support
