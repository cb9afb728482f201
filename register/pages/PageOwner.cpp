#include "pages/PageOwner.h"

#include "base/Alerts.h"
#include "widgets/AlignedText.h"
#include "widgets/EditText.h"
#include "widgets/LabelText.h"

namespace {

const char* kExampleName = "Your name here.";

}  // namespace

PageOwner::PageOwner(BRect frame)
	: ZelkPage(frame, "Owner")
{
	AddChild(new LabelText(BRect(8, 4, Right(), 20), "question",
		"To whom will the product(s) be registered?"));
	AddChild(new LabelText(BRect(8, 34, 50, 50), "name label", "Name:"));
	fName = new EditText(BRect(52, 31, Right(), 51), "registername", kExampleName);
	AddChild(fName);
}

std::string PageOwner::OwnerName() const
{
	return fName->TextView()->Text();
}

void PageOwner::SetOwnerName(const std::string& name)
{
	fName->TextView()->SetText(name.c_str());
}

void PageOwner::AttachedToWindow()
{
	ZelkPage::AttachedToWindow();
	fName->TextView()->MakeFocus(true);
	fName->TextView()->SelectAll();
}

bool PageOwner::Validate(bool quiet)
{
	std::string name = OwnerName();
	if (name.empty()) {
		if (!quiet)
			Complain("Please enter the name of the person who is registering.", B_STOP_ALERT);
		return false;
	}
	if (name == kExampleName) {
		if (!quiet) {
			Complain(
				"You have left the example name in the text area. Please type the name "
				"of the person who is registering.",
				B_STOP_ALERT);
			fName->TextView()->MakeFocus(true);
			fName->TextView()->SelectAll();
		}
		return false;
	}
	return true;
}
