#include "pages/PageEMail.h"

#include "base/Alerts.h"
#include "order/AddressRules.h"
#include "order/LoadResource.h"
#include "widgets/AlignedText.h"
#include "widgets/EditText.h"
#include "widgets/LabelText.h"
#include "widgets/WrapText.h"

#include <algorithm>

namespace {

const int32 kOptionalPrompt = 5;
const int32 kRequiredPrompt = 6;
const int32 kPromptTail = 7;
const int32 kExamples = 8;
const int32 kExampleLeftText = 25;

std::string ExampleAddresses()
{
	std::string text = LoadString(kExamples);
	std::replace(text.begin(), text.end(), ',', '\n');
	return text;
}

}  // namespace

PageEMail::PageEMail(BRect frame)
	: ZelkPage(frame, "E-Mail Address")
{
	fPrompt = new WrapText(BRect(8, 0, Right(), 84), "prompt", "");
	AddChild(fPrompt);
	AddChild(new LabelText(BRect(8, 92, 54, 108), "email label", "E-Mail:"));
	fAddresses = new EditText(BRect(56, 90, Right(), Bounds().bottom - 4), "emailaddress", "");
	fAddresses->TextView()->SetMultiLine(true);
	fAddresses->TextView()->SetText(ExampleAddresses().c_str());
	AddChild(fAddresses);
	SetRequired(false);
}

std::string PageEMail::EMailText() const
{
	return fAddresses->TextView()->Text();
}

void PageEMail::SetEMailText(const std::string& text)
{
	fAddresses->TextView()->SetText(text.c_str());
}

void PageEMail::SetRequired(bool required)
{
	fRequired = required;
	std::string prompt = LoadString(required ? kRequiredPrompt : kOptionalPrompt)
		+ LoadString(kPromptTail);
	fPrompt->SetText(prompt.c_str());
}

void PageEMail::AttachedToWindow()
{
	ZelkPage::AttachedToWindow();
	fAddresses->TextView()->MakeFocus(true);
	fAddresses->TextView()->SelectAll();
}

// The field still begins with the first example address, whatever its length.
bool PageEMail::ExampleLeft() const
{
	std::string examples = LoadString(kExamples);
	size_t length = examples.find_first_of(",\n");
	if (length == std::string::npos)
		length = examples.size();
	return length > 0 && EMailText().compare(0, length, examples, 0, length) == 0;
}

bool PageEMail::Validate(bool quiet)
{
	if (ExampleLeft()) {
		if (!quiet)
			Complain(LoadString(kExampleLeftText).c_str(), B_STOP_ALERT);
		return false;
	}
	if (fRequired && NonEmptyLines(EMailText()).empty()) {
		if (!quiet) {
			Complain(
				"One of the products you have selected requires an E-Mail address. "
				"Please enter your E-Mail address as described on this page.",
				B_STOP_ALERT);
		}
		return false;
	}
	return AddressesAccepted(quiet);
}

// Asks about every address that does not look right; the buyer may keep it.
bool PageEMail::AddressesAccepted(bool quiet)
{
	std::string text = EMailText();
	size_t searchFrom = 0;
	for (const std::string& address : EMailAddresses(text)) {
		size_t offset = text.find(address, searchFrom);
		searchFrom = offset + address.size();
		if (LooksLikeEMailAddress(address))
			continue;
		if (quiet)
			return true;
		std::string question = "The address '" + address +
			"' doesn't look right to me. "
			"If you think it's okay, click Continue. If it needs editing, click Stop and fix "
			"it before proceeding.";
		if (Complain(question.c_str(), B_WARNING_ALERT, "Continue", "Stop") == 1) {
			AlignedText* field = fAddresses->TextView();
			field->MakeFocus(true);
			field->Select(offset, offset + address.size());
			field->ScrollToSelection();
			return false;
		}
	}
	return true;
}
