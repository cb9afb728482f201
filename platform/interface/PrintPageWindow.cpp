/*
 * Shows one radio button for each entry of PrintPaper::All() and writes the name of the selected
 * one to the shared string on acceptance. The constructor and Accept walk the same list and use
 * the size's name as the view name, so the names must be unique.
 */
#include <interface/PrintPageWindow.h>

#include <interface/InterfaceDefs.h>
#include <interface/PrintPaper.h>
#include <interface/RadioButton.h>
#include <interface/StringView.h>

PrintPageWindow::PrintPageWindow(std::shared_ptr<std::string> paper)
	: PrintDialog(BRect(160, 140, 459, 319), "Page Setup"),
	  fPaper(std::move(paper))
{
	BView* back = new BView(Bounds(), "background", B_FOLLOW_ALL, B_WILL_DRAW);
	back->SetViewColor(ui_background_color());
	AddChild(back);
	back->AddChild(new BStringView(BRect(10, 8, 280, 24), "label", "Paper:"));
	float top = 30;
	for (const PrintPaper& size : PrintPaper::All()) {
		auto* button = new BRadioButton(BRect(20, top, 280, top + 18), size.name, size.name,
			nullptr);
		button->SetValue(*fPaper == size.name ? B_CONTROL_ON : B_CONTROL_OFF);
		back->AddChild(button);
		top += 22;
	}
	AddButtons(back, "OK");
}

bool PrintPageWindow::Accept()
{
	for (const PrintPaper& size : PrintPaper::All()) {
		auto* button = static_cast<BRadioButton*>(FindView(size.name));
		if (button != nullptr && button->Value() == B_CONTROL_ON) {
			*fPaper = size.name;
			return true;
		}
	}
	// Reached when no button is on, as when the initial name matched no size; the dialog then
	// stays open.
	return false;
}
