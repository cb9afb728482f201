#include "pages/PagePostal.h"

#include "base/Alerts.h"
#include "order/AddressRules.h"
#include "order/LoadResource.h"
#include "widgets/AlignedText.h"
#include "widgets/EditText.h"
#include "widgets/LabelText.h"
#include "widgets/WrapText.h"

namespace {

const int32 kOptionalPrompt = 10;
const int32 kRequiredPrompt = 11;
const int32 kExample = 12;
const int32 kExampleLeftText = 26;

// "My Company", the start of the example, marks it as left in the field.
const size_t kExamplePrefix = 7;

}  // namespace

PagePostal::PagePostal(BRect frame)
	: ZelkPage(frame, "Postal Address")
{
	fPrompt = new WrapText(BRect(8, 0, Right(), 70), "prompt", "");
	AddChild(fPrompt);
	AddChild(new LabelText(BRect(8, 80, 54, 96), "postal label", "Postal:"));
	fAddress = new EditText(BRect(56, 78, Right(), Bounds().bottom - 4), "postaladdress", "");
	fAddress->TextView()->SetMultiLine(true);
	fAddress->TextView()->SetText(LoadString(kExample).c_str());
	AddChild(fAddress);
	SetRequired(false);
}

std::string PagePostal::PostalText() const
{
	return fAddress->TextView()->Text();
}

void PagePostal::SetPostalText(const std::string& text)
{
	fAddress->TextView()->SetText(text.c_str());
}

void PagePostal::SetRequired(bool required)
{
	fRequired = required;
	fPrompt->SetText(LoadString(required ? kRequiredPrompt : kOptionalPrompt).c_str());
}

void PagePostal::AttachedToWindow()
{
	ZelkPage::AttachedToWindow();
	fAddress->TextView()->MakeFocus(true);
	fAddress->TextView()->SelectAll();
}

bool PagePostal::Validate(bool quiet)
{
	std::string text = PostalText();
	size_t lines = NonEmptyLines(text).size();
	if (fRequired && lines == 0) {
		if (!quiet) {
			Complain(
				"You must provide a postal address. Depending on the requirements of the "
				"products you have selected, you may be able to go back and provide an E-Mail "
				"address instead. Or, you have requested that a receipt be sent to you on the "
				"last page.",
				B_STOP_ALERT);
		}
		return false;
	}
	if (text.compare(0, kExamplePrefix, LoadString(kExample), 0, kExamplePrefix) == 0) {
		if (!quiet)
			Complain(LoadString(kExampleLeftText).c_str(), B_STOP_ALERT);
		return false;
	}
	// Empty lines are not counted, but a text of them alone is not empty.
	if (!text.empty() && lines < 3 && !quiet) {
		return Complain(
				   "You have entered two or fewer lines for your postal address. Please "
				   "make sure the address is completed such that mail would reach you if it "
				   "originated from anywhere within the United States. Click OK if the address is "
				   "correct, or Stop if you would like to change it.",
				   B_WARNING_ALERT, "Stop", "OK")
			== 1;
	}
	return true;
}
