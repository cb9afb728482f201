#pragma once

#include "pages/ZelkPage.h"

#include <string>

class EditText;
class WrapText;

// The buyer's e-mail addresses, one a line.
class PageEMail : public ZelkPage {
public:
	explicit PageEMail(BRect frame);

	std::string EMailText() const;
	void SetEMailText(const std::string& text);

	// Whether a chosen product needs an address; the prompt says so.
	void SetRequired(bool required);

	void AttachedToWindow() override;
	bool Validate(bool quiet) override;

private:
	bool ExampleLeft() const;
	bool AddressesAccepted(bool quiet);

	WrapText* fPrompt;
	EditText* fAddresses;
	bool fRequired = false;
};
