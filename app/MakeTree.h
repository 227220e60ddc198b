// Building the tree after a file was read.
#pragma once

// Rebuilds the tree table from the associate table: records, entry periods,
// layout and volume sums; then sizes the drawing and shows the whole tree.
// Reads title_bp, so the title texts come first.
void MakeTree();
