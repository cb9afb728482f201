#include "pages/PagePreview.h"

#include "base/Messages.h"
#include "order/LoadResource.h"
#include "widgets/WrapText.h"

#include <app/Message.h>
#include <interface/Button.h>

PagePreview::PagePreview(BRect frame)
	: ZelkPage(frame, "Preview")
{
	AddChild(new WrapText(BRect(8, 0, Right(), 120), "text", LoadString(19).c_str()));
	AddChild(new BButton(BRect(8, 130, 108, 152), "preview", "Preview...",
		new BMessage(MSG_PREVIEW)));
}
