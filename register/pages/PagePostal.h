#pragma once

#include "pages/ZelkPage.h"

#include <string>

class EditText;
class WrapText;

// The buyer's postal address.
class PagePostal : public ZelkPage {
public:
	explicit PagePostal(BRect frame);

	std::string PostalText() const;
	void SetPostalText(const std::string& text);

	// Whether the address must be given; the prompt says so.
	void SetRequired(bool required);

	void AttachedToWindow() override;
	bool Validate(bool quiet) override;

private:
	WrapText* fPrompt;
	EditText* fAddress;
	bool fRequired = false;
};
