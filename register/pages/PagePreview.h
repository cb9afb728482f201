#pragma once

#include "pages/ZelkPage.h"

// Offers to show the composed order before it is transmitted.
class PagePreview : public ZelkPage {
public:
	explicit PagePreview(BRect frame);
};
