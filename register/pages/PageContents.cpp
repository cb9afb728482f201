#include "pages/PageContents.h"

#include "order/LoadResource.h"
#include "widgets/WrapText.h"

PageContents::PageContents(BRect frame)
	: ZelkPage(frame, "Introduction")
{
	AddChild(new WrapText(BRect(8, 0, Right(), Bounds().bottom), "text",
		LoadString(1).c_str()));
}
