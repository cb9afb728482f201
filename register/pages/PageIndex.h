#pragma once

// The pages of the order window, in the order the buyer meets them.
enum PageIndex {
	kIntroductionPage = 0,
	kSelectionPage,
	kKeywordsPage,
	kOwnerPage,
	kEMailPage,
	kReceiptPage,
	kPostalPage,
	kPaymentPage,
	kPreviewPage,
	kTransmissionPage,
	kPageCount
};

// The page a move to target really lands on: the Keywords page is passed
// over, in the direction of the move, when no chosen product needs a keyword.
int ResolvePageTarget(int current, int target, bool hasKeywordProducts);
