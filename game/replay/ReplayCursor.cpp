/*
 * Unfolds the runs of a recording into single turns, with the period in force at each.
 */
#include "replay/ReplayCursor.h"

bool ReplayCursor::Next(TickKind* kind, int16* direction, bigtime_t* period)
{
	const std::vector<TickRun>& runs = fRecording.ticks;
	// Steps over used-up runs, and over a run with a count of 0.
	while (fRun < runs.size() && fInRun >= runs[fRun].count) {
		fRun++;
		fInRun = 0;
	}
	if (fRun >= runs.size() || fRecording.periods.empty())
		return false;
	const std::vector<PeriodChange>& periods = fRecording.periods;
	// A change applies from its own turn on, hence <=.
	while (fPeriod + 1 < periods.size() && periods[fPeriod + 1].tick <= fTurn)
		fPeriod++;
	*kind = TickKind(runs[fRun].kind);
	*direction = runs[fRun].direction;
	*period = periods[fPeriod].period;
	fInRun++;
	fTurn++;
	return true;
}
