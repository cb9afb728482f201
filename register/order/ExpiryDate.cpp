/*
 * Steps an expiry date by one month or one year, without carrying from one into the other.
 */
#include "order/ExpiryDate.h"

ExpiryDate::ExpiryDate(int16 month, int16 year)
	: fMonth(month),
	  fYear(year),
	  fMinMonth(month),
	  fMinYear(year)
{
}

void ExpiryDate::Step(Part part, int delta)
{
	if (part == kMonthPart) {
		if (delta > 0 && fMonth < 12)
			fMonth++;
		else if (delta < 0 && fMonth > 1 && (fYear != fMinYear || fMonth > fMinMonth))
			fMonth--;
	} else if (part == kYearPart) {
		fYear += delta > 0 ? 1 : -1;
		// With a minimum of 6/99, stepping 3/100 back gives 6/99.
		if (fYear == fMinYear && fMonth < fMinMonth)
			fMonth = fMinMonth;
	}
}
