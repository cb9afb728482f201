#pragma once

#include "app/ZelkPage.h"

// Offers to show the composed order before it is transmitted.
class PagePreview : public ZelkPage {
public:
	explicit PagePreview(BRect frame);
};
