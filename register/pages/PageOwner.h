#pragma once

#include "pages/ZelkPage.h"

#include <string>

class EditText;

// Whom the licences are registered to.
class PageOwner : public ZelkPage {
public:
	explicit PageOwner(BRect frame);

	std::string OwnerName() const;
	void SetOwnerName(const std::string& name);

	void AttachedToWindow() override;
	bool Validate(bool quiet) override;

private:
	EditText* fName;
};
