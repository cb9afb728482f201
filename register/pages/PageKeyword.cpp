#include "pages/PageKeyword.h"

#include "base/Alerts.h"
#include "keywords/KeywordList.h"
#include "order/LoadResource.h"
#include "order/OrderRules.h"
#include "widgets/LabelText.h"
#include "widgets/WrapText.h"

#include <interface/ScrollBar.h>
#include <interface/ScrollView.h>
#include <support/Autolock.h>

PageKeyword::PageKeyword(BRect frame, ProductEntryList& entries)
	: ZelkPage(frame, "Keywords"),
	  fEntries(entries)
{
	AddChild(new WrapText(BRect(8, 0, Right(), 56), "prompt", LoadString(39).c_str()));
	AddChild(new LabelText(BRect(172, 60, Right(), 76), "heading", "Keyword"));
	BRect listFrame(10, 80, Right() - B_V_SCROLL_BAR_WIDTH - 2, Bounds().bottom - 4);
	fList = new KeywordList(listFrame, entries);
	fScroll = new BScrollView("scroll", fList, B_FOLLOW_ALL, 0, false, true, B_FANCY_BORDER);
	AddChild(fScroll);
}

bool PageKeyword::HasKeywordProducts() const
{
	return ::HasKeywordProducts(fEntries);
}

void PageKeyword::Rebuild()
{
	fList->Rebuild();
	BScrollBar* bar = fScroll->ScrollBar(B_VERTICAL);
	if (bar != nullptr) {
		bar->SetRange(0, fList->ContentHeight());
		bar->SetSteps(2, 22);
	}
}

bool PageKeyword::Validate(bool quiet)
{
	fList->StoreKeywords();
	for (auto& entry : fEntries) {
		bool missing;
		{
			BAutolock locker(entry->lock);
			missing = entry->IsSelected() && entry->keywordRequired != 0
				&& entry->keyword.empty();
		}
		if (missing) {
			if (!quiet) {
				Complain(
					"You must enter a keyword for the product you have selected, it is "
					"required for registration.",
					B_STOP_ALERT);
			}
			return false;
		}
	}
	return true;
}
