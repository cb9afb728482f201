#include "pages/PagePayment.h"

#include "order/LoadResource.h"
#include "widgets/WrapText.h"
#include "windows/PayView.h"

PagePayment::PagePayment(BRect frame)
	: ZelkPage(frame, "Payment Method")
{
	AddChild(new WrapText(BRect(8, 0, Right(), 58), "text", LoadString(13).c_str()));
	fPay = new PayView(BRect(0, 60, Bounds().right, Bounds().bottom));
	AddChild(fPay);
}

bool PagePayment::Validate(bool quiet)
{
	return fPay->Validate(quiet);
}
