#pragma once

#include "order/PriceBreaks.h"

#include <app/Messenger.h>
#include <interface/Window.h>

#include <optional>

class BButton;
class BCheckBox;
class BStringView;
class BTextView;
class EditText;
class ProductEntry;
class SmallArrowButton;

// Where the buyer chooses the licences of one product, gives a bonus and may
// write to its author. The choice reaches the entry only through OK.
class LicenseWindow : public BWindow {
public:
	LicenseWindow(BView* selectionPage, ProductEntry* entry);

	void MessageReceived(BMessage* message) override;
	bool QuitRequested() override;

	// Closes the window of an entry without taking its choice; safe against
	// the window closing by itself at the same time.
	static void Discard(ProductEntry* entry);

private:
	void BuildLicenseEnclosure(BView* enclosure);
	void BuildCommentEnclosure(BView* enclosure);
	void UpdatePriceLabels();
	void ApplyBonusRule();
	void UpdateTotal();
	void ShowComments(bool show);
	int32 BonusValue() const;
	bool HasChoice() const;
	void StoreChoice();

	BMessenger fSelectionPage;
	ProductEntry* fEntry;
	int32 fUserPrice;
	int32 fSitePrice;
	int32 fWorldPrice;
	std::optional<PriceBreakList> fBreaks;
	int32 fUnitPrice;
	int32 fTotal = 0;
	int32 fQuantity;

	BView* fLicenseEnclosure;
	BView* fCommentEnclosure;
	SmallArrowButton* fMinus;
	BStringView* fQuantityView;
	BStringView* fUserCost;
	BStringView* fSiteCost;
	BStringView* fWorldCost;
	BCheckBox* fSite;
	BCheckBox* fWorld;
	BStringView* fTotalView;
	BStringView* fBonusLabel;
	EditText* fBonus;
	BButton* fOK;
	BTextView* fCommentText;
	bool fBonusVisible = false;
};
