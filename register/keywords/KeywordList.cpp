#include "keywords/KeywordList.h"

#include "widgets/AlignedText.h"
#include "widgets/EditText.h"
#include "widgets/GrayColor.h"

#include <interface/Font.h>
#include <support/Autolock.h>

namespace {

const float kRowHeight = 22;
const float kFieldLeft = 170;

}  // namespace

KeywordList::KeywordList(BRect frame, ProductEntryList& entries)
	: BView(frame, "products", B_FOLLOW_ALL, B_WILL_DRAW | B_FRAME_EVENTS),
	  fEntries(entries)
{
	SetViewColor(kGrayColor);
	SetLowColor(kGrayColor);
	SetFont(be_plain_font);
}

void KeywordList::Draw(BRect)
{
	SetHighColor(0, 0, 0);
	for (size_t row = 0; row < fRows.size(); row++) {
		MovePenTo(6, kRowHeight * row + 17);
		DrawString(fRows[row].entry->name.c_str());
	}
}

void KeywordList::Rebuild()
{
	for (Row& row : fRows) {
		RemoveChild(row.field);
		delete row.field;
	}
	fRows.clear();

	for (auto& entry : fEntries) {
		bool wanted;
		{
			BAutolock locker(entry->lock);
			wanted = entry->IsSelected() && entry->keywordRequired != 0;
		}
		if (!wanted)
			continue;
		float top = kRowHeight * fRows.size() + 3;
		EditText* field = new EditText(BRect(kFieldLeft, top, kFieldLeft + 146, top + 18),
			"keyword", fMemory.KeywordFor(entry->name).c_str());
		AddChild(field);
		fRows.push_back({entry.get(), field});
	}
	Invalidate();
}

void KeywordList::StoreKeywords()
{
	fMemory.Forget();
	for (Row& row : fRows) {
		std::string keyword = row.field->TextView()->Text();
		row.entry->keyword = keyword;
		fMemory.Remember(row.entry->name, keyword);
	}
}

float KeywordList::ContentHeight() const
{
	return kRowHeight * fRows.size() + 2;
}
