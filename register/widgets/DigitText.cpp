/*
 * Makes an EditText a digits field through its AlignedText's switch.
 */
#include "widgets/DigitText.h"

#include "widgets/AlignedText.h"

DigitText::DigitText(BRect frame, const char* name, const char* text)
	: EditText(frame, name, text)
{
	TextView()->SetDigitsOnly(true);
}
