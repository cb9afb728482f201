#pragma once

#include "order/Currency.h"

#include <interface/View.h>

#include <string>

class BCheckBox;
class BMenu;
class BWindow;
class DateSelector;
class EditText;
class WrapText;

// How the buyer pays: the method menu and, below it, the fields that method
// needs, one group at a time.
class PayView : public BView {
public:
	explicit PayView(BRect frame);

	int32 MethodIndex() const { return fMethod; }
	// The currency chosen for a cash payment; US dollars at first.
	const Currency& Cash() const { return fCash; }
	void BillingStreetAndZip(std::string* street, std::string* zip) const;
	std::string CardName() const;
	std::string CardNumber() const;
	int32 ExpiryMonth() const;
	int32 ExpiryYear() const;
	std::string Token() const;

	// The postal address, for guessing the billing street and zip.
	void SetPostalText(const std::string& text);

	bool Validate(bool quiet);

	void AttachedToWindow() override;
	void MessageReceived(BMessage* message) override;

private:
	void BuildMethodMenu();
	void BuildCheckGroup();
	void BuildCashGroup();
	void BuildCardGroup();
	void BuildTokenGroup();
	void ChooseMethod(int32 index);
	void BillingBoxChanged();
	void FocusField(EditText* field);
	bool NameAccepted(bool quiet);
	bool NumberAccepted();
	bool ExpiryAccepted(bool quiet);
	bool TokenAccepted(bool quiet);

	int32 fMethod = 0;
	Currency fCash;
	std::string fPostalText;
	std::string fBillingStreet;
	std::string fBillingZip;

	BMenu* fMethodMenu;
	BMenu* fCurrencyMenu;
	BView* fGroups[4];
	WrapText* fTokenInfo;
	BView* fVisibleGroup = nullptr;
	WrapText* fCheckPrompt;
	EditText* fCardName;
	EditText* fCardNumber;
	DateSelector* fExpiry;
	BCheckBox* fBillingBox;
	EditText* fToken;
	BWindow* fBillingWindow = nullptr;
};

// Chosen in the method menu, with the int32 "index".
const uint32 MSG_METHOD_CHOSEN = 'pmsl';
// Chosen in the currency menu.
const uint32 MSG_CURRENCY_CHOSEN = 'exch';
