#include <interface/Alert.h>

#include <app/Message.h>
#include <app/Messenger.h>
#include <app/QuitSignals.h>
#include <interface/Button.h>
#include <interface/Screen.h>
#include <interface/TextView.h>
#include <kernel/OS.h>
#include <server/DisplayServer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <strings.h>

namespace {

constexpr uint32 kButtonMessage = '_ALB';
constexpr float kIconWidth = 48;
constexpr float kMargin = 10;
constexpr float kTextWidth = 290;
// How long a headless alert that nobody drives stays before it answers.
constexpr bigtime_t kUndrivenDelay = 300000;

std::mutex sTextsLock;
std::vector<std::string> sTexts;

// The strip at the left with the alert's sign.
class AlertIcon : public BView {
public:
	AlertIcon(BRect frame, alert_type type)
		: BView(frame, "_icon_", B_FOLLOW_LEFT | B_FOLLOW_TOP_BOTTOM, B_WILL_DRAW),
		  fType(type)
	{
		SetViewColor(184, 184, 184);
	}

	void Draw(BRect) override
	{
		BRect sign(12, 12, 43, 43);
		const char* mark = "!";
		switch (fType) {
			case B_INFO_ALERT:
			case B_IDEA_ALERT:
				SetHighColor(40, 90, 200);
				FillEllipse(sign);
				mark = fType == B_INFO_ALERT ? "i" : "?";
				break;
			case B_WARNING_ALERT:
				SetHighColor(240, 200, 0);
				FillTriangle(BPoint(27.5, 12), BPoint(43, 43), BPoint(12, 43));
				break;
			case B_STOP_ALERT:
				SetHighColor(210, 30, 30);
				FillRoundRect(sign, 6, 6);
				break;
			case B_EMPTY_ALERT:
				return;
		}
		BFont font(be_bold_font);
		font.SetSize(20);
		SetFont(&font);
		SetHighColor(fType == B_WARNING_ALERT ? rgb_color{0, 0, 0, 255}
											  : rgb_color{255, 255, 255, 255});
		DrawString(mark, BPoint(sign.left + (sign.Width() + 1 - StringWidth(mark)) / 2, fType == B_WARNING_ALERT ? 40 : 35));
	}

private:
	alert_type fType;
};

}  // namespace

BAlert::BAlert(const char* title, const char* text, const char* button0, const char* button1,
	const char* button2, button_width width, alert_type type)
	: BAlert(title, text, button0, button1, button2, width, B_EVEN_SPACING, type)
{
}

BAlert::BAlert(const char* title, const char* text, const char* button0, const char* button1,
	const char* button2, button_width width, button_spacing spacing, alert_type type)
	: BWindow(BRect(0, 0, 100, 60), title, B_MODAL_WINDOW,
		B_NOT_RESIZABLE | B_NOT_CLOSABLE | B_NOT_ZOOMABLE),
	  fText(text != nullptr ? text : ""),
	  fType(type)
{
	const char* labels[3] = {button0, button1, button2};
	_Build(fText.c_str(), labels, width, spacing);
}

BAlert::~BAlert() = default;

void BAlert::_Build(const char* text, const char* labels[3], button_width width,
	button_spacing spacing)
{
	const float textLeft = fType == B_EMPTY_ALERT ? kMargin : kIconWidth + 12;
	if (fType != B_EMPTY_ALERT)
		AddChild(new AlertIcon(BRect(0, 0, kIconWidth - 1, 59), fType));

	for (int32 i = 0; i < 3 && labels[i] != nullptr; i++) {
		BMessage* message = new BMessage(kButtonMessage);
		message->AddInt32("which", i);
		fButtons.push_back(new BButton(BRect(0, 0, 10, 10), labels[i], labels[i], message));
		fShortcuts.push_back(0);
	}
	float widest = 0;
	for (BButton* b : fButtons) {
		float w, h;
		b->GetPreferredSize(&w, &h);
		widest = std::max(widest, w);
	}
	float buttonHeight = 0;
	float buttonsWidth = 0;
	for (BButton* b : fButtons) {
		float w, h;
		b->GetPreferredSize(&w, &h);
		if (width == B_WIDTH_FROM_WIDEST)
			w = widest;
		else if (width == B_WIDTH_FROM_LABEL)
			w = std::ceil(b->StringWidth(b->Label())) + 20;
		b->ResizeTo(w, h);
		buttonHeight = h;
		buttonsWidth += w + 1 + kMargin;
	}

	const float windowWidth = std::max(textLeft + kTextWidth + kMargin,
		textLeft + buttonsWidth + kMargin + (spacing == B_OFFSET_SPACING ? 20 : 0));
	fTextView = new BTextView(BRect(textLeft, kMargin, windowWidth - kMargin, kMargin + 20),
		"_text_", BRect(0, 0, windowWidth - kMargin - textLeft, 20), B_FOLLOW_LEFT | B_FOLLOW_TOP,
		B_WILL_DRAW);
	fTextView->SetViewColor(ui_background_color());
	fTextView->SetLowColor(ui_background_color());
	fTextView->MakeEditable(false);
	fTextView->MakeSelectable(false);
	fTextView->SetWordWrap(true);
	fTextView->SetText(text);
	const float textHeight = fTextView->TextHeight(0, fTextView->CountLines() - 1);
	fTextView->ResizeTo(windowWidth - kMargin - textLeft, textHeight);
	AddChild(fTextView);

	const float buttonsTop = std::max(kMargin + textHeight + 12, 46.0f);
	const float windowHeight = buttonsTop + buttonHeight + kMargin;
	float x = windowWidth - kMargin;
	for (int32 i = int32(fButtons.size()) - 1; i >= 0; i--) {
		BButton* b = fButtons[i];
		x -= b->Frame().Width() + 1;
		// Offset spacing sets the first button apart on the left.
		if (spacing == B_OFFSET_SPACING && i == 0 && fButtons.size() > 1)
			x = textLeft;
		b->MoveTo(x, buttonsTop);
		x -= kMargin;
	}
	// Added from the left, so that Tab goes through them as they read.
	for (BButton* b : fButtons)
		AddChild(b);
	ResizeTo(windowWidth, windowHeight);
	if (BView* icon = FindView("_icon_"))
		icon->ResizeTo(kIconWidth - 1, windowHeight);
	if (!fButtons.empty())
		SetDefaultButton(fButtons.back());

	BRect screen = BScreen().Frame();
	MoveTo(std::floor(screen.left + (screen.Width() - windowWidth) / 2),
		std::floor(screen.top + (screen.Height() - windowHeight) / 4));
}

int32 BAlert::Go()
{
	auto answer = std::make_shared<Answer>();
	fAnswer = answer;
	const std::string text = fText;
	const int32 last = std::max<int32>(0, CountButtons() - 1);
	BMessenger self(this);
	{
		std::lock_guard<std::mutex> lock(sTextsLock);
		sTexts.push_back(text);
	}
	Show();

	DisplayServer& server = DisplayServer::Get();
	const bigtime_t start = system_time();
	bool answeredByItself = false;
	std::unique_lock<std::mutex> lock(answer->lock);
	while (answer->index < 0) {
		answer->chosen.wait_for(lock, std::chrono::milliseconds(20));
		// A scripted headless run must never hang on a question, nor may a
		// logout (a quit signal) wait for one.
		const bool undriven = server.IsHeadless() && !server.IsDriven()
			&& system_time() - start > kUndrivenDelay;
		if (!answeredByItself && answer->index < 0
			&& (undriven || app_private::quit_signal_received())) {
			answeredByItself = true;
			std::fprintf(stderr, "%s\n", text.c_str());
			BMessage choose(kButtonMessage);
			choose.AddInt32("which", last);
			self.SendMessage(&choose);
		}
	}
	return answer->index;
}

status_t BAlert::Go(BInvoker* invoker)
{
	// Stored before Show(), as a choice may follow at once. The alert owns the invoker from here
	// on and deletes it in _Choose().
	fInvoker = invoker;
	{
		std::lock_guard<std::mutex> lock(sTextsLock);
		sTexts.push_back(fText);
	}
	Show();
	return B_OK;
}

void BAlert::_Choose(int32 index)
{
	if (fInvoker != nullptr) {
		BMessage* model = fInvoker->Message();
		// Works on a copy, so adding "which" leaves the invoker's own message unchanged.
		BMessage message = model != nullptr ? *model : BMessage(kButtonMessage);
		message.AddInt32("which", index);
		fInvoker->Invoke(&message);
		delete fInvoker;
		fInvoker = nullptr;
	}
	if (fAnswer != nullptr) {
		std::lock_guard<std::mutex> lock(fAnswer->lock);
		// Any index of 0 or more ends the loop in Go(); it is written under the lock that the loop
		// reads it with.
		fAnswer->index = index;
		fAnswer->chosen.notify_all();
	}
	// Comes last because the alert may be gone after it.
	Quit();
}

void BAlert::MessageReceived(BMessage* message)
{
	if (message->what == kButtonMessage) {
		int32 which = 0;
		// A missing "which" counts as 0, fails the lookup and is dropped, as is an index without a
		// button.
		if (message->FindInt32("which", &which) == B_OK && which >= 0 && which < CountButtons())
			_Choose(which);
		return;
	}
	BWindow::MessageReceived(message);
}

void BAlert::DispatchMessage(BMessage* message, BHandler* handler)
{
	if (message->what == B_KEY_DOWN) {
		int8 byte = 0;
		message->FindInt8("byte", &byte);
		for (int32 i = 0; i < CountButtons(); i++) {
			if (fShortcuts[i] != 0 && fShortcuts[i] == char(byte)) {
				_Choose(i);
				return;
			}
		}
		if (byte == B_ESCAPE && CountButtons() > 0) {
			_Choose(_EscapeButton());
			return;
		}
	}
	BWindow::DispatchMessage(message, handler);
}

// Escape, unless a shortcut takes it, is the button that lets the question
// go without doing anything: Cancel, else No, else Stop; an alert with
// none of them is answered as Enter would answer it.
int32 BAlert::_EscapeButton() const
{
	for (const char* label : {"Cancel", "No", "Stop"}) {
		for (int32 i = 0; i < CountButtons(); i++) {
			if (strcasecmp(fButtons[i]->Label(), label) == 0)
				return i;
		}
	}
	return CountButtons() - 1;
}

void BAlert::SetShortcut(int32 index, char key)
{
	// An index without a button is silently ignored.
	if (index >= 0 && index < CountButtons())
		fShortcuts[index] = key;
}

char BAlert::Shortcut(int32 index) const
{
	return index >= 0 && index < CountButtons() ? fShortcuts[index] : 0;
}

BButton* BAlert::ButtonAt(int32 index) const
{
	return index >= 0 && index < CountButtons() ? fButtons[index] : nullptr;
}

int32 BAlert::CountButtons() const
{
	return int32(fButtons.size());
}

BTextView* BAlert::TextView() const
{
	return fTextView;
}

const char* BAlert::Text() const
{
	return fText.c_str();
}

alert_type BAlert::AlertType() const
{
	return fType;
}

std::vector<std::string> BAlert::_Texts()
{
	std::lock_guard<std::mutex> lock(sTextsLock);
	// The copy is made while the lock is held, so the caller can read it freely as further alerts
	// are shown.
	return sTexts;
}
