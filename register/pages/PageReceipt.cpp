#include "pages/PageReceipt.h"

#include "base/Messages.h"
#include "order/LoadResource.h"
#include "widgets/GrayCheck.h"
#include "widgets/GrayLabel.h"
#include "widgets/WrapText.h"

#include <app/Message.h>

PageReceipt::PageReceipt(BRect frame)
	: ZelkPage(frame, "Receipt")
{
	AddChild(new WrapText(BRect(8, 0, Right(), 100), "text", LoadString(9).c_str()));
	fBox = new GrayCheck(BRect(8, 110, 200, 128), "receiptcheck", "Send Postcard Receipt",
		new BMessage(MSG_RECEIPT_CHANGED));
	AddChild(fBox);
	fLabel = new GrayLabel(BRect(210, 111, Right(), 127), "receiptlabel", "Cost: US$0");
	AddChild(fLabel);
}

bool PageReceipt::ReceiptChecked() const
{
	return fBox->Value() != B_CONTROL_OFF;
}

void PageReceipt::SetForced(bool forced)
{
	if (forced)
		fBox->SetValue(B_CONTROL_ON);
	fBox->SetEnabled(!forced);
	UpdateLabel();
}

void PageReceipt::AttachedToWindow()
{
	ZelkPage::AttachedToWindow();
	fBox->SetTarget(this);
}

void PageReceipt::MessageReceived(BMessage* message)
{
	if (message->what == MSG_RECEIPT_CHANGED)
		UpdateLabel();
	else
		ZelkPage::MessageReceived(message);
}

void PageReceipt::UpdateLabel()
{
	fLabel->SetText(ReceiptChecked() ? "Cost: US$1" : "Cost: US$0");
}
