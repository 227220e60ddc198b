// The date of the data in the title band, under the owner's name: the day
// of the data marked in the selected period's calendar texts, or the date
// alone (in red: the day the report was printed, for a past period).
#pragma once

// The date caption and its day marker; the title band ends with it.
void DrawTitle_Today();
// Left end of the date caption: right of the owner's name, at most x = 600.
long TitleDateX();
