#pragma once

#include "pages/ZelkPage.h"

class PayView;

// How the buyer pays: the method and what it needs.
class PagePayment : public ZelkPage {
public:
	explicit PagePayment(BRect frame);

	PayView* Pay() const { return fPay; }

	bool Validate(bool quiet) override;

private:
	PayView* fPay;
};
