#pragma once

#include "pages/ZelkPage.h"

// The introduction: what the program is for and how to move through it.
class PageContents : public ZelkPage {
public:
	explicit PageContents(BRect frame);
};
