// The page table of the drawn tree and the 30 page buttons.
#pragma once

class WSCvbtn;

// Marks page (pageX, pageY) as holding a box; indexes outside 0..99 are
// ignored.
void MakePageBtnTbl(unsigned long long pageX, unsigned long long pageY);
// Numbers the used pages row of pages by row of pages, sets title_page_max,
// and labels and highlights the 30 page buttons.
void DrawPageSelectBtn();
// The number of the page on screen, or 0 (also for a tree on one page).
int PageNumber();
// Empties page_tbl and page_btn_num.
void ClearPageTables();

// The page button of page row r (1..3) and page column c (1..10), or null,
// and the program-wide pointer that holds it (null outside the grid).
WSCvbtn* PageSelectBtn(int r, int c);
WSCvbtn** PageSelectBtnPointer(int r, int c);
// Whether the page of button (r, c) is the one on screen.
bool PageBtnOnScreen(int r, int c);
