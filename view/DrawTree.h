// The whole tree view, drawn into view_area in one fixed order: a white
// picture, every joining line, every box (the root last, on top), the white
// margin frame, the page buttons, the title band, the calendar band, the page
// label and the GPV block. Outside the area's expose run nothing reaches the
// screen, but the page tables, the page-button labels and the calendar texts
// are still brought up to date.
#pragma once

void DrawTree();
