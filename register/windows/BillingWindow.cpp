/*
 * Shows the guessed street and zip for correction and hands back whatever the fields hold when the
 * window quits. The OK button only posts B_QUIT_REQUESTED, so the values leave through
 * QuitRequested however the quit is asked for. The payment view is held as a messenger, not as a
 * pointer, since it lives in another window with its own thread.
 */
#include "windows/BillingWindow.h"

#include "widgets/AlignedText.h"
#include "widgets/DigitText.h"
#include "widgets/GrayView.h"
#include "widgets/LabelText.h"
#include "widgets/WrapText.h"

#include <app/Message.h>
#include <interface/Button.h>
#include <interface/Screen.h>

namespace {

const float kWidth = 340;
const float kHeight = 180;

const char* kExplanation =
	"Your credit card billing street address and zip code are "
	"required to complete the transaction. They were guessed from your postal address; "
	"please check them. If your address is a post-office box, the box may be what your "
	"card is billed to.";

// Centred across the main window, a third of the free height from its top;
// over the screen when the main window is too small to hold it.
BRect PlaceOver(BWindow* mainWindow)
{
	BRect over = mainWindow->Frame();
	if (over.Width() < kWidth || over.Height() < kHeight)
		over = BScreen().Frame();
	// Over a frame 640 wide and 480 high at 0, 0 this gives left 150 and top 100. The right and
	// bottom edges belong to a BRect, hence the - 1 below.
	float left = over.left + (over.Width() - kWidth) / 2;
	float top = over.top + (over.Height() - kHeight) / 3;
	return BRect(left, top, left + kWidth - 1, top + kHeight - 1);
}

}  // namespace

BillingWindow::BillingWindow(BWindow* mainWindow, BView* payView, const std::string& street,
	const std::string& zip)
	: BWindow(PlaceOver(mainWindow), "Billing", B_MODAL_WINDOW, B_NOT_RESIZABLE),
	  fPayView(payView)
{
	BView* back = new GrayView(Bounds(), "back", B_FOLLOW_ALL);
	AddChild(back);
	float right = Bounds().right - 8;
	back->AddChild(new WrapText(BRect(8, 8, right, 82), "text", kExplanation));
	back->AddChild(new LabelText(BRect(8, 94, 56, 110), "street label", "Street:"));
	fStreetField = new EditText(BRect(58, 91, right, 111), "street", street.c_str());
	back->AddChild(fStreetField);
	back->AddChild(new LabelText(BRect(8, 120, 56, 136), "zip label", "Zip:"));
	fZipField = new DigitText(BRect(58, 117, 158, 137), "zip", zip.c_str());
	back->AddChild(fZipField);
	BButton* ok = new BButton(BRect(right - 70, 146, right, 168), "ok", "OK",
		new BMessage(B_QUIT_REQUESTED));
	back->AddChild(ok);
	SetDefaultButton(ok);
}

void BillingWindow::Show()
{
	// The first Show starts the window's thread, so from here on the views may be touched only
	// under the lock.
	BWindow::Show();
	if (Lock()) {
		fStreetField->TextView()->MakeFocus(true);
		fStreetField->TextView()->SelectAll();
		Unlock();
	}
}

bool BillingWindow::QuitRequested()
{
	// The message holds copies of both texts, so they outlast the fields, which go with the
	// window.
	BMessage closed(MSG_BILLING_CLOSED);
	closed.AddString("street", fStreetField->TextView()->Text());
	closed.AddString("zip", fZipField->TextView()->Text());
	fPayView.SendMessage(&closed);
	return true;
}
