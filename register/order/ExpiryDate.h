#pragma once

#include <support/SupportDefs.h>

// The month and year of a card's expiry, never before the month it was set
// up in. Years count from 1900, as localtime gives them.
class ExpiryDate {
public:
	enum Part {
		kNoPart,
		kMonthPart,
		kYearPart
	};

	ExpiryDate(int16 month, int16 year);

	int16 Month() const { return fMonth; }
	int16 Year() const { return fYear; }

	// One step up (+1) or down (-1) of a part.
	void Step(Part part, int delta);

private:
	int16 fMonth;
	int16 fYear;
	int16 fMinMonth;
	int16 fMinYear;
};
