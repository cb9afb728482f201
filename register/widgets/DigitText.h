#pragma once

#include "widgets/EditText.h"

// A field that takes digits, blanks and hyphens only.
class DigitText : public EditText {
public:
	DigitText(BRect frame, const char* name, const char* text);
};
