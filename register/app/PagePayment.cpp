/*
 * Builds the payment page around one wrapped text, taken from string 13.
 */
#include "app/PagePayment.h"

#include "order/LoadResource.h"
#include "widgets/WrapText.h"

PagePayment::PagePayment(BRect frame)
	:
	ZelkPage(frame, "Payment Method")
{
	AddChild(new WrapText(BRect(8, 0, Right(), 70), "text", LoadString(13).c_str()));
}
