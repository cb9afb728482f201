/*
 * Builds the payment page and keeps what the buyer enters there. The constructor lays the groups
 * of fields over one another under the method menu. Once the view is in a window, a posted message
 * chooses method 0, and each later choice swaps the visible group through ChooseMethod. Validate
 * looks at fVisibleGroup, so it checks what that swap left on show. The menus, the billing box and
 * the billing window report through MessageReceived, and a new method or currency makes the window
 * recompute the total.
 */
#include "windows/PayView.h"

#include "base/Alerts.h"
#include "base/Messages.h"
#include "order/BillingGuess.h"
#include "order/CardChecks.h"
#include "order/CardScramble.h"
#include "order/Currency.h"
#include "order/LoadResource.h"
#include "order/PaymentMethods.h"
#include "widgets/AlignedText.h"
#include "widgets/DigitText.h"
#include "widgets/EditText.h"
#include "widgets/GrayCheck.h"
#include "widgets/GrayColor.h"
#include "widgets/GrayView.h"
#include "widgets/LabelText.h"
#include "widgets/WrapText.h"
#include "windows/BillingWindow.h"
#include "windows/DateSelector.h"

#include <app/Message.h>
#include <interface/MenuField.h>
#include <interface/MenuItem.h>
#include <interface/PopUpMenu.h>
#include <interface/Window.h>


namespace {

const uint32 MSG_BILLING_US = 'blus';

const int32 kCurrencyTable = 27;

}  // namespace

PayView::PayView(BRect frame)
	: BView(frame, "payment", B_FOLLOW_ALL, B_WILL_DRAW)
{
	SetViewColor(kGrayColor);
	SetLowColor(kGrayColor);
	fCash.country = "USA";
	fCash.code = "USD";
	BuildMethodMenu();
	// The groups share one frame, starting at 28, below the menu field that ends at 22. Their
	// places in fGroups must agree with the PAY_GROUP_ values, since ChooseMethod and Validate
	// index with those.
	BRect groupFrame(0, 28, Bounds().right, Bounds().bottom);
	for (int group = 0; group < 4; group++) {
		std::string name = "pay" + std::to_string(group);
		fGroups[group] = new GrayView(groupFrame, name.c_str());
		AddChild(fGroups[group]);
	}
	BuildCheckGroup();
	BuildCashGroup();
	BuildCardGroup();
	BuildTokenGroup();
}

void PayView::BuildMethodMenu()
{
	fMethodMenu = new BPopUpMenu("methodselect");
	// An item's position equals the index in its message, so ChooseMethod can find it again with
	// ItemAt.
	for (int32 index = 0; index < kPaymentMethodCount; index++) {
		BMessage* message = new BMessage(MSG_METHOD_CHOSEN);
		message->AddInt32("index", index);
		fMethodMenu->AddItem(new BMenuItem(PaymentMethodAt(index).label, message));
	}
	fMethodMenu->ItemAt(0)->SetMarked(true);
	BMenuField* field = new BMenuField(BRect(8, 2, Bounds().right - 8, 22), "methodbar",
		"Method:", fMethodMenu);
	field->SetDivider(50);
	AddChild(field);
}

void PayView::BuildCheckGroup()
{
	BView* group = fGroups[0];
	fCheckPrompt = new WrapText(BRect(8, 4, group->Bounds().right - 8,
									group->Bounds().bottom - 4),
		"checkprompt", "");
	group->AddChild(fCheckPrompt);
}

void PayView::BuildCashGroup()
{
	BView* group = fGroups[1];
	fCurrencyMenu = new BPopUpMenu("Exchange");
	for (const Currency& currency : ParseCurrencyTable(LoadString(kCurrencyTable))) {
		BMessage* message = new BMessage(MSG_CURRENCY_CHOSEN);
		message->AddFloat("rate", currency.rate);
		message->AddString("unit", currency.code.c_str());
		message->AddString("country", currency.country.c_str());
		message->AddString("english", currency.english.c_str());
		message->AddInt32("paperMin1", currency.unit1);
		message->AddInt32("paperMin2", currency.unit2);
		fCurrencyMenu->AddItem(new BMenuItem(CurrencyLabel(currency).c_str(), message));
	}
	// An empty table gives ItemAt(-1), which is null, so nothing is marked. Marking sends no
	// message: fCash keeps the constructor's value until the buyer picks an item.
	if (BMenuItem* last = fCurrencyMenu->ItemAt(fCurrencyMenu->CountItems() - 1))
		last->SetMarked(true);
	BMenuField* field = new BMenuField(BRect(8, 4, group->Bounds().right - 8, 24),
		"currencybar", "Currency:", fCurrencyMenu);
	field->SetDivider(60);
	group->AddChild(field);
	group->AddChild(new WrapText(BRect(8, 30, group->Bounds().right - 8,
									 group->Bounds().bottom - 4),
		"currdescr",
		LoadString(PaymentMethodAt(PAY_CASH).groupTextId).c_str()));
}

void PayView::BuildCardGroup()
{
	BView* group = fGroups[2];
	float right = group->Bounds().right - 8;
	group->AddChild(new LabelText(BRect(8, 6, 92, 22), "name label", "Name on card:"));
	fCardName = new EditText(BRect(94, 3, right, 23), "cardname", kCardNamePlaceholder);
	group->AddChild(fCardName);
	group->AddChild(new LabelText(BRect(8, 30, 92, 46), "number label", "Card number:"));
	fCardNumber = new DigitText(BRect(94, 27, right, 47), "cardnumber", kCardNumberPlaceholder);
	// What the order cannot carry is refused as it is typed, not dropped later.
	fCardNumber->TextView()->SetDigitLimit(kMaxCardNumberDigits);
	group->AddChild(fCardNumber);
	group->AddChild(new LabelText(BRect(8, 56, 92, 72), "expiry label", "Expiry (M/Y):"));
	fExpiry = new DateSelector(BRect(94, 52, 160, 77), "cardexpiry");
	group->AddChild(fExpiry);
	group->AddChild(new LabelText(BRect(166, 56, right, 72), "expiry hint",
		"(Click month or year to adjust)"));
	fBillingBox = new GrayCheck(BRect(8, 82, right, 100), "billingus",
		"Billing address is in the US", new BMessage(MSG_BILLING_US));
	group->AddChild(fBillingBox);
}

void PayView::BuildTokenGroup()
{
	BView* group = fGroups[3];
	float right = group->Bounds().right - 8;
	group->AddChild(new LabelText(BRect(8, 6, 104, 22), "virtual", "First Virtual ID:"));
	fToken = new EditText(BRect(106, 3, right, 23), "virtualid", kTokenPlaceholder);
	group->AddChild(fToken);
	fTokenInfo = new WrapText(BRect(8, 30, right, group->Bounds().bottom - 4), "virtualinfo", "");
	group->AddChild(fTokenInfo);
}

void PayView::AttachedToWindow()
{
	BView::AttachedToWindow();
	// Targets are set here and not in the constructor, because a view outside a window has no
	// looper to receive messages.
	fMethodMenu->SetTargetForItems(this);
	fCurrencyMenu->SetTargetForItems(this);
	fBillingBox->SetTarget(this);
	// Hide calls are counted, so each group is hidden exactly once; the single Show in
	// ChooseMethod then brings one back.
	for (BView* group : fGroups)
		group->Hide();
	// PostMessage copies the message, so a local one will do. Until it is handled fVisibleGroup is
	// null and Validate returns true.
	BMessage first(MSG_METHOD_CHOSEN);
	first.AddInt32("index", 0);
	Window()->PostMessage(&first, this);
}

void PayView::MessageReceived(BMessage* message)
{
	switch (message->what) {
		case MSG_METHOD_CHOSEN: {
			int32 index;
			// ChooseMethod does no range check of its own, so a missing or outlying index must
			// stop here.
			if (message->FindInt32("index", &index) == B_OK && index >= 0
				&& index < kPaymentMethodCount)
				ChooseMethod(index);
			break;
		}
		case MSG_CURRENCY_CHOSEN: {
			// Filled aside and assigned whole: when one of the six fields is missing, fCash keeps
			// its former value.
			Currency cash;
			const char* code;
			const char* country;
			const char* english;
			if (message->FindFloat("rate", &cash.rate) != B_OK
				|| message->FindString("unit", &code) != B_OK
				|| message->FindString("country", &country) != B_OK
				|| message->FindString("english", &english) != B_OK
				|| message->FindInt32("paperMin1", &cash.unit1) != B_OK
				|| message->FindInt32("paperMin2", &cash.unit2) != B_OK)
				break;
			cash.code = code;
			cash.country = country;
			cash.english = english;
			fCash = cash;
			Window()->PostMessage(MSG_RECOMPUTE_TOTAL);
			break;
		}
		case MSG_BILLING_US:
			BillingBoxChanged();
			break;
		case MSG_BILLING_CLOSED: {
			// Street and zip are taken together or not at all; without both, the former address
			// stays.
			const char* street;
			const char* zip;
			if (message->FindString("street", &street) == B_OK
				&& message->FindString("zip", &zip) == B_OK) {
				fBillingStreet = street;
				fBillingZip = zip;
			}
			// Cleared in either case, or ticking the box could not open another billing window.
			fBillingWindow = nullptr;
			break;
		}
		default:
			BView::MessageReceived(message);
	}
}

// Expects an index already checked. The outgoing group is hidden before the new one is shown, even
// when they are the same, which keeps the Hide and Show calls balanced. The prompt is loaded each
// time because methods of one group can have different texts.
void PayView::ChooseMethod(int32 index)
{
	fMethod = index;
	if (BMenuItem* item = fMethodMenu->ItemAt(index))
		item->SetMarked(true);
	Window()->PostMessage(MSG_RECOMPUTE_TOTAL);
	if (fVisibleGroup != nullptr)
		fVisibleGroup->Hide();
	const PaymentMethodInfo& method = PaymentMethodAt(index);
	int group = method.group;
	if (group == PAY_GROUP_TEXT)
		fCheckPrompt->SetText(LoadString(method.groupTextId).c_str());
	else if (group == PAY_GROUP_TOKEN)
		fTokenInfo->SetText(LoadString(method.groupTextId).c_str());
	fVisibleGroup = fGroups[group];
	fVisibleGroup->Show();
	if (group == PAY_GROUP_CARD) {
		FocusField(fCardName);
		fExpiry->Invalidate();
	} else if (group == PAY_GROUP_TOKEN) {
		FocusField(fToken);
	}
}

// Unticking forgets the address; ticking opens the billing window with a street and zip guessed
// from the postal text. While fBillingWindow is set, another tick opens no second window.
void PayView::BillingBoxChanged()
{
	if (fBillingBox->Value() == B_CONTROL_OFF) {
		fBillingStreet.clear();
		fBillingZip.clear();
		return;
	}
	if (fBillingWindow != nullptr)
		return;
	fBillingWindow = new BillingWindow(Window(), this, GuessStreet(fPostalText),
		GuessZip(fPostalText));
	fBillingWindow->Show();
}

// With the whole text selected, the next key typed replaces it.
void PayView::FocusField(EditText* field)
{
	field->TextView()->MakeFocus(true);
	field->TextView()->SelectAll();
}

// Both are empty until the billing window sends an address, and are emptied again when the box is
// unticked.
void PayView::BillingStreetAndZip(std::string* street, std::string* zip) const
{
	*street = fBillingStreet;
	*zip = fBillingZip;
}

std::string PayView::CardName() const
{
	return fCardName->TextView()->Text();
}

std::string PayView::CardNumber() const
{
	return fCardNumber->TextView()->Text();
}

int32 PayView::ExpiryMonth() const
{
	return fExpiry->Month();
}

int32 PayView::ExpiryYear() const
{
	return fExpiry->Year();
}

std::string PayView::Token() const
{
	return fToken->TextView()->Text();
}

void PayView::SetPostalText(const std::string& text)
{
	fPostalText = text;
}

// The card checks run in this order and stop at the first that fails, so the buyer corrects one
// field at a time. Text and cash payments have no fields to check and pass.
bool PayView::Validate(bool quiet)
{
	if (fVisibleGroup == fGroups[PAY_GROUP_CARD])
		return NameAccepted(quiet) && NumberAccepted() && ExpiryAccepted(quiet);
	if (fVisibleGroup == fGroups[PAY_GROUP_TOKEN])
		return TokenAccepted(quiet);
	return true;
}

bool PayView::NameAccepted(bool quiet)
{
	if (CardNameValid(CardName()))
		return true;
	if (!quiet) {
		Complain(kBadCardNameMessage, B_STOP_ALERT);
		FocusField(fCardName);
	}
	return false;
}

// Asked even in a quiet check: a number that fails the card's rules may still
// be right, and only the buyer can say.
bool PayView::NumberAccepted()
{
	if (CardNumberAccepted(fMethod, CardNumber()))
		return true;
	// The answer is the button's index: 0 is "Continue", 1 is "Stop".
	int32 choice = Complain(kBadCardNumberMessage, B_WARNING_ALERT, "Continue", "Stop");
	if (choice == 0)
		return true;
	FocusField(fCardNumber);
	return false;
}

// A past date fails, quiet or not. A date close to expiry passes a quiet check; otherwise the
// buyer decides, and here button 1 accepts, while in NumberAccepted it is button 0.
bool PayView::ExpiryAccepted(bool quiet)
{
	switch (CheckExpiry(ExpiryMonth(), ExpiryYear())) {
		case EXPIRY_PAST:
			if (!quiet)
				Complain(kBadExpiryMessage, B_WARNING_ALERT);
			return false;
		case EXPIRY_SOON:
			if (quiet)
				return true;
			return Complain(kExpiresSoonMessage, B_WARNING_ALERT, "Stop", "OK") == 1;
		default:
			return true;
	}
}

bool PayView::TokenAccepted(bool quiet)
{
	if (TokenValid(Token()))
		return true;
	if (!quiet) {
		Complain(kBadTokenMessage, B_STOP_ALERT);
		FocusField(fToken);
	}
	return false;
}
