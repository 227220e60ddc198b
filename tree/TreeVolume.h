// Volume sums and entry periods of the tree table: the group point volume
// (GPV) of every associate for five business periods, the expected GPV of the
// current period with the pending orders that fall in it, and the business
// period of every associate's enrolment.
#pragma once

#include "toolkit/WSCstring.h"
#include "tree/TreeData.h"

// Flag k is true when the GPVs of period k (0 the current BP, 1 to 4 that
// many BPs back) of the tree shown were computed here rather than read.
extern bool calc_gpv_flag[kBusinessPeriodCount];
// BP title of the report's current business period, as "BP2015-06".
extern WSCstring title_bp;

// GPV of record x and of every record below it for one period: the PPV of
// the period summed over the subtree, stored into each record's member and
// returned. The record must lie in a row of the row table, else the result is
// 0 and nothing is stored. A record whose control number occurs twice in the
// row above is counted under each of them. Sums are held to the 32-bit range.
int setUplineGpv(int x);    // current BP, into uplineGpv
int setZ1UplineGpv(int x);  // 1 BP back, into z1UplineGpv
int setZ2UplineGpv(int x);  // 2 BPs back, into z2UplineGpv
int setZ3UplineGpv(int x);  // 3 BPs back, into z3UplineGpv
int setZ4UplineGpv(int x);  // 4 BPs back, into z4UplineGpv

// The current BP's GPV of the subtree below record x, with the amount of
// each pending auto-order and NFR order whose date falls in title_bp added,
// into expectGpv.
int setExpectGpv(int x);

// The volume step of the layout: the expected GPVs from the root, then, for
// each of the five periods whose GPV the input does not give at the root
// (negative there), the GPVs of the whole period and its calc_gpv_flag.
void sumVolumes();

// entryBpYear and entryBp of every record from its enrolment date; 0 and 0
// when the date gives no valid business period.
void setEntryBp();
