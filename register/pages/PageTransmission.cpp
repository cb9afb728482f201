/*
 * Builds the page that offers the ways of sending an order: a loop turns the table into rows, a
 * button with its own message and a description beside it. It also keeps the mail button, which
 * SetConnectEnabled() switches later, while SetMailStatus() drives the line below.
 */
#include "pages/PageTransmission.h"

#include "base/Messages.h"
#include "order/LoadResource.h"
#include "widgets/LabelText.h"
#include "widgets/WrapText.h"

#include <app/Message.h>
#include <interface/Button.h>

namespace {

struct Way {
	const char* name;
	const char* label;
	uint32 what;
	int32 description;
};

const Way kWays[] = {
	{"save", "Save...", MSG_SAVE_ORDER, 24},
	{"copy", "Copy", MSG_COPY_ORDER, 23},
	{"print", "Print...", MSG_PRINT_ORDER, 22},
	{"connect", "Connect...", MSG_MAIL_ORDER, 21},
};

}  // namespace

PageTransmission::PageTransmission(BRect frame)
	: ZelkPage(frame, "Transmission")
{
	AddChild(new WrapText(BRect(8, 0, Right(), 86), "text", LoadString(20).c_str()));
	float y = 92;
	for (const Way& way : kWays) {
		BButton* button = new BButton(BRect(8, y, 98, y + 22), way.name, way.label,
			new BMessage(way.what));
		AddChild(button);
		AddChild(new LabelText(BRect(106, y + 4, Right(), y + 20),
			(std::string(way.name) + " text").c_str(), LoadString(way.description).c_str()));
		// SetConnectEnabled() uses fConnect without a check, so the table must keep an entry with
		// this message.
		if (way.what == MSG_MAIL_ORDER)
			fConnect = button;
		y += 28;
	}
	// The line fills what the page leaves under the last button.
	fMailStatus = new LabelText(BRect(8, y - 5, Right(), Bounds().bottom), "mailstatus", "");
	// Hidden to agree with fMailStatusShown, which starts out false.
	fMailStatus->Hide();
	AddChild(fMailStatus);
}

void PageTransmission::SetConnectEnabled(bool enabled)
{
	fConnect->SetEnabled(enabled);
}

void PageTransmission::SetMailStatus(const char* text)
{
	fMailStatus->SetText(text);
	// Kept apart from IsHidden(), which is also true while the page is.
	bool shown = text[0] != '\0';
	// Hide() calls nest in a BView: after two of them a single Show() would leave the line hidden.
	if (shown == fMailStatusShown)
		return;
	fMailStatusShown = shown;
	if (shown)
		fMailStatus->Show();
	else
		fMailStatus->Hide();
}
