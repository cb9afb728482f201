/*
 * Edits a working copy of one product's licence choice and writes it to the shared ProductEntry
 * when the window quits through OK. Two enclosures of the same size, licences and comments, take
 * turns being visible. A change of quantity or box goes through ApplyBonusRule and then
 * UpdateTotal, since the total depends on whether the bonus shows. The entry's lock guards the
 * choice and the licenseWindow pointer, by which QuitRequested and Discard settle whether this
 * window still counts.
 */
#include "windows/LicenseWindow.h"

#include "base/Messages.h"
#include "order/LoadResource.h"
#include "order/ProductEntry.h"
#include "widgets/AlignedText.h"
#include "widgets/DigitText.h"
#include "widgets/GrayView.h"
#include "widgets/LabelText.h"
#include "widgets/SmallArrowButton.h"
#include "widgets/TextWindowText.h"

#include <app/Message.h>
#include <app/Messenger.h>
#include <interface/Button.h>
#include <interface/CheckBox.h>
#include <interface/Font.h>
#include <interface/ScrollView.h>
#include <support/Autolock.h>

#include <cstdlib>

namespace {

const uint32 MSG_PLUS = 'plus';
const uint32 MSG_MINUS = 'minu';
const uint32 MSG_BOX_CHANGED = 'lbox';
const uint32 MSG_BONUS_KEY = 'bkdn';
const uint32 MSG_OPEN_COMMENT = 'acmt';
const uint32 MSG_COMMENT_OK = 'cmto';
const uint32 MSG_COMMENT_CANCEL = 'cmtc';

const int32 kQuantityText = 37;
const int32 kTopLineText = 3;

std::string Dollars(int32 amount)
{
	return "(US$" + std::to_string(amount) + ")";
}

// Sets a label only when its text changes, so it does not flicker.
void SetLabel(BStringView* view, const std::string& text)
{
	if (text != view->Text())
		view->SetText(text.c_str());
}

BRect FrameInside(BWindow* mainWindow)
{
	return mainWindow->Frame().InsetByCopy(20, 20);
}

}  // namespace

LicenseWindow::LicenseWindow(BView* selectionPage, ProductEntry* entry)
	: BWindow(FrameInside(selectionPage->Window()), entry->name.c_str(), B_TITLED_WINDOW,
		B_NOT_RESIZABLE | B_NOT_CLOSABLE | B_NOT_ZOOMABLE),
	  fSelectionPage(selectionPage),
	  fEntry(entry)
{
	{
		// The prices are copied once, so the window keeps calculating with the figures it opened
		// with. Price breaks are parsed only for a product with no single user price; otherwise
		// fBreaks stays empty and fUserPrice applies.
		BAutolock locker(entry->lock);
		fUserPrice = entry->userPrice;
		fSitePrice = entry->sitePrice;
		fWorldPrice = entry->worldPrice;
		fQuantity = entry->userQuantity;
		if (fUserPrice == 0 && !entry->priceBreakText.empty())
			fBreaks = ParsePriceBreaks(entry->priceBreakText.c_str());
	}
	fUnitPrice = fUserPrice;

	fLicenseEnclosure = new GrayView(Bounds(), "license enclosure", B_FOLLOW_ALL);
	fCommentEnclosure = new GrayView(Bounds(), "comment enclosure", B_FOLLOW_ALL);
	AddChild(fLicenseEnclosure);
	AddChild(fCommentEnclosure);
	BuildLicenseEnclosure(fLicenseEnclosure);
	BuildCommentEnclosure(fCommentEnclosure);
	// Both enclosures start out shown, so one is hidden here; ShowComments then always hides one
	// and shows the other.
	fCommentEnclosure->Hide();
	SetDefaultButton(fOK);

	// These need all the views built. The bonus rule comes before the total, which reads
	// fBonusVisible; for an entry that already has a choice it also brings back the stored bonus.
	ApplyBonusRule();
	UpdatePriceLabels();
	UpdateTotal();
}

void LicenseWindow::BuildLicenseEnclosure(BView* view)
{
	float right = Bounds().right - 8;
	float bottom = Bounds().bottom - 8;
	view->AddChild(new LabelText(BRect(8, 8, right, 24), "dummy",
		LoadString(kTopLineText).c_str()));

	view->AddChild(new SmallArrowButton(BPoint(8, 36), "plus", new BMessage(MSG_PLUS),
		SmallArrowButton::kUp));
	fMinus = new SmallArrowButton(BPoint(8, 50), "minus", new BMessage(MSG_MINUS),
		SmallArrowButton::kDown);
	view->AddChild(fMinus);
	view->AddChild(new LabelText(BRect(26, 42, 76, 58), "quantity label", "Quantity:"));
	fQuantityView = new LabelText(BRect(76, 42, 106, 58), "quantity",
		std::to_string(fQuantity).c_str());
	fQuantityView->SetAlignment(B_ALIGN_RIGHT);
	view->AddChild(fQuantityView);
	view->AddChild(new LabelText(BRect(110, 42, 222, 58), "quantity text",
		LoadString(kQuantityText).c_str()));
	fUserCost = new LabelText(BRect(224, 42, right, 58), "costuser", "");
	view->AddChild(fUserCost);

	bool site, world;
	{
		// The lock is held only to read the two quantities, not while views are built.
		BAutolock locker(fEntry->lock);
		site = fEntry->siteQuantity > 0;
		world = fEntry->worldQuantity > 0;
	}
	fWorld = new BCheckBox(BRect(8, 72, 200, 90), "world", "World License",
		new BMessage(MSG_BOX_CHANGED));
	fWorld->SetValue(world ? B_CONTROL_ON : B_CONTROL_OFF);
	view->AddChild(fWorld);
	fWorldCost = new LabelText(BRect(224, 74, right, 90), "costworld", "");
	view->AddChild(fWorldCost);
	fSite = new BCheckBox(BRect(8, 94, 200, 112), "site", "Site License",
		new BMessage(MSG_BOX_CHANGED));
	fSite->SetValue(site ? B_CONTROL_ON : B_CONTROL_OFF);
	view->AddChild(fSite);
	fSiteCost = new LabelText(BRect(224, 96, right, 112), "costsite", "");
	view->AddChild(fSiteCost);

	if (fBreaks) {
		view->AddChild(new LabelText(BRect(8, 120, right, 136), "extension_comment",
			PriceBreakHint(*fBreaks).c_str()));
	}

	fBonusLabel = new LabelText(BRect(8, 150, 56, 166), "bonus label", "Bonus: $");
	view->AddChild(fBonusLabel);
	fBonus = new DigitText(BRect(58, 147, 128, 167), "bonus", "");
	fBonus->TextView()->SetKeyMessage(new BMessage(MSG_BONUS_KEY));
	view->AddChild(fBonus);
	// Hidden to agree with fBonusVisible, which starts false. Calls of Hide and Show on a view add
	// up, so each Hide must be matched by one Show; ApplyBonusRule ensures this by acting only on
	// a change.
	fBonusLabel->Hide();
	fBonus->Hide();

	fTotalView = new LabelText(BRect(136, 150, right, 166), "totalcost", "");
	fTotalView->SetFont(be_bold_font);
	fTotalView->SetAlignment(B_ALIGN_RIGHT);
	view->AddChild(fTotalView);

	view->AddChild(new BButton(BRect(8, bottom - 22, 98, bottom), "comment", "Comments...",
		new BMessage(MSG_OPEN_COMMENT)));
	view->AddChild(new BButton(BRect(right - 154, bottom - 22, right - 84, bottom), "cancel",
		"Cancel", new BMessage(B_QUIT_REQUESTED)));
	// OK and Cancel post the same message; QuitRequested tells them apart by the button that sent
	// it.
	fOK = new BButton(BRect(right - 70, bottom - 22, right, bottom), "ok", "OK",
		new BMessage(B_QUIT_REQUESTED));
	view->AddChild(fOK);
}

void LicenseWindow::BuildCommentEnclosure(BView* view)
{
	float right = Bounds().right - 8;
	float bottom = Bounds().bottom - 8;
	view->AddChild(new LabelText(BRect(8, 8, right, 24), "label",
		"Enter comments to the product's author:"));
	// BScrollView puts its bar beside the text, so the text's frame leaves room for the bar's
	// width and the border on the right.
	BRect textFrame(10, 30, right - B_V_SCROLL_BAR_WIDTH - 2, bottom - 32);
	fCommentText = new TextWindowText(textFrame);
	fCommentText->SetWordWrap(true);
	view->AddChild(new BScrollView("comment scroll", fCommentText, B_FOLLOW_ALL, 0, false,
		true, B_FANCY_BORDER));
	view->AddChild(new BButton(BRect(right - 154, bottom - 22, right - 84, bottom),
		"comment cancel", "Cancel", new BMessage(MSG_COMMENT_CANCEL)));
	view->AddChild(new BButton(BRect(right - 70, bottom - 22, right, bottom), "comment ok",
		"OK", new BMessage(MSG_COMMENT_OK)));
}

void LicenseWindow::MessageReceived(BMessage* message)
{
	switch (message->what) {
		case MSG_PLUS:
			fQuantity++;
			UpdatePriceLabels();
			// Going from 0 to 1 may bring up the bonus field, so the rule has to run before the
			// total is added up.
			ApplyBonusRule();
			UpdateTotal();
			break;
		case MSG_MINUS:
			// The button is disabled at 0, but a click already on its way may still arrive, so the
			// limit is kept here as well.
			if (fQuantity > 0)
				fQuantity--;
			UpdatePriceLabels();
			ApplyBonusRule();
			UpdateTotal();
			break;
		case MSG_BOX_CHANGED:
			ApplyBonusRule();
			UpdateTotal();
			break;
		case MSG_BONUS_KEY:
			UpdateTotal();
			break;
		case MSG_OPEN_COMMENT:
			ShowComments(true);
			break;
		case MSG_COMMENT_OK:
			// The comment goes to the entry at once, apart from the licence choice, so cancelling
			// the window afterwards does not take it back.
			fEntry->userComment = fCommentText->Text();
			ShowComments(false);
			break;
		case MSG_COMMENT_CANCEL:
			ShowComments(false);
			break;
		default:
			BWindow::MessageReceived(message);
	}
}

void LicenseWindow::ShowComments(bool show)
{
	if (show) {
		fLicenseEnclosure->Hide();
		fCommentEnclosure->Show();
		// The text is loaded afresh at each opening, which drops whatever an earlier Cancel left
		// in the view.
		fCommentText->SetText(fEntry->userComment.c_str());
		fCommentText->MakeFocus(true);
		// With no default button, Enter belongs to the text instead of pressing OK and closing the
		// window.
		SetDefaultButton(nullptr);
	} else {
		fCommentEnclosure->Hide();
		fLicenseEnclosure->Show();
		SetDefaultButton(fOK);
	}
}

void LicenseWindow::UpdatePriceLabels()
{
	SetLabel(fQuantityView, std::to_string(fQuantity));
	fMinus->SetEnabled(fQuantity != 0);
	// At quantity 0 the label shows the price of a single licence, so the buyer sees a price
	// before choosing. UpdateTotal does its own lookup and leaves this figure out.
	int32 unitPrice = fBreaks ? BreakPrice(*fBreaks, fQuantity == 0 ? 1 : fQuantity) : fUserPrice;
	SetLabel(fUserCost, Dollars(unitPrice));
	fSite->SetEnabled(fSitePrice != 0);
	SetLabel(fSiteCost, Dollars(fSitePrice));
	fWorld->SetEnabled(fWorldPrice != 0);
	SetLabel(fWorldCost, Dollars(fWorldPrice));
}

bool LicenseWindow::HasChoice() const
{
	return fQuantity > 0 || fSite->Value() != B_CONTROL_OFF
		|| fWorld->Value() != B_CONTROL_OFF;
}

void LicenseWindow::ApplyBonusRule()
{
	bool visible = HasChoice();
	// Acts only when the first licence is chosen or the last one removed. In between, the bonus
	// field keeps its text and the focus is not pulled back to it at each click.
	if (visible == fBonusVisible)
		return;
	fBonusVisible = visible;
	if (visible) {
		int32 bonus;
		{
			BAutolock locker(fEntry->lock);
			bonus = fEntry->bonus;
		}
		// A stored bonus of 0 leaves the field's text as it stands.
		if (bonus > 0)
			fBonus->TextView()->SetText(std::to_string(bonus).c_str());
		fBonusLabel->Show();
		fBonus->Show();
		fBonus->TextView()->MakeFocus(true);
		fBonus->TextView()->SelectAll();
	} else {
		fBonusLabel->Hide();
		fBonus->Hide();
		// Removing the last licence clears the entry's bonus immediately, without waiting for OK.
		// This is why the selection page is told of every closing, even a cancelled one.
		BAutolock locker(fEntry->lock);
		fEntry->bonus = 0;
	}
}

int32 LicenseWindow::BonusValue() const
{
	// atoi gives 0 for an empty field, and a negative number is raised to 0, so a bonus never
	// lowers the total.
	return std::max(0, atoi(fBonus->TextView()->Text()));
}

void LicenseWindow::UpdateTotal()
{
	// With quantity 0 the old unit price stays, which does no harm as it is multiplied by 0. Three
	// licences at 20 with a bonus of 5 and no box checked make 0 + 3 * 20 + 0 + 5 = 65.
	if (fBreaks && fQuantity > 0)
		fUnitPrice = BreakPrice(*fBreaks, fQuantity);
	int32 site = fSite->Value() != B_CONTROL_OFF ? fSitePrice : 0;
	int32 world = fWorld->Value() != B_CONTROL_OFF ? fWorldPrice : 0;
	int32 bonus = fBonusVisible ? BonusValue() : 0;
	fTotal = site + fQuantity * fUnitPrice + world + bonus;
	SetLabel(fTotalView, "Cost: US$" + std::to_string(fTotal));
}

// The caller holds the entry's lock. Site and world licences are bought or not, so their
// quantities are just 1 or 0.
void LicenseWindow::StoreChoice()
{
	fEntry->userQuantity = fQuantity;
	fEntry->siteQuantity = fSite->Value() != B_CONTROL_OFF ? 1 : 0;
	fEntry->worldQuantity = fWorld->Value() != B_CONTROL_OFF ? 1 : 0;
	fEntry->bonus = fBonusVisible ? BonusValue() : 0;
}

bool LicenseWindow::QuitRequested()
{
	// A control adds itself to its message as "source". OK is thus recognised by its pointer,
	// Cancel brings another one, and the request sent by Discard has none, so neither of these
	// stores anything.
	BMessage* message = CurrentMessage();
	void* source = nullptr;
	bool confirmed = message != nullptr && message->FindPointer("source", &source) == B_OK
		&& source == fOK;

	{
		// Check, store and clear happen under one lock, so Discard either comes first and the
		// choice is dropped, or finds the pointer already null.
		BAutolock locker(fEntry->lock);
		// A window the page discarded is no longer the entry's: its choice
		// is dropped, and the pointer may already name a newer window.
		if (fEntry->licenseWindow == this) {
			if (confirmed)
				StoreChoice();
			fEntry->licenseWindow = nullptr;
		}
	}
	// In every case: even a dropped window may have cleared the bonus.
	fSelectionPage.SendMessage(MSG_LICENSE_CLOSED);
	return true;
}

void LicenseWindow::Discard(ProductEntry* entry)
{
	BMessenger window;
	{
		// A window clears this pointer under the same lock before it quits, so a pointer that is
		// not null still names a living window while the messenger is made.
		BAutolock locker(entry->lock);
		if (entry->licenseWindow == nullptr)
			return;
		window = BMessenger(entry->licenseWindow);
		entry->licenseWindow = nullptr;
	}
	// Sent after the lock is released, because the window needs that lock in QuitRequested. If it
	// has gone in the meantime, the send merely fails.
	window.SendMessage(B_QUIT_REQUESTED);
}
