#pragma once

#include "app/ZelkPage.h"

// How the buyer pays.
class PagePayment : public ZelkPage {
public:
	explicit PagePayment(BRect frame);
};
