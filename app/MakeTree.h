// Building the tree after a file was read.
#pragma once

// Rebuilds the tree table from the associate table: records, entry periods,
// layout and volume sums. Reads title_bp, so the title texts come first.
void MakeTree();
