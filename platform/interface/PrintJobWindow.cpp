/*
 * Builds the list of destinations from the printers given and writes the user's pick into the
 * Choice shared with the caller. The constructor shows the values found there, and Accept changes
 * them only when it succeeds, so a cancelled dialog leaves them alone. ResolvePdfPath also serves
 * paths that come from outside the dialog.
 */
#include <interface/PrintJobWindow.h>

#include <interface/InterfaceDefs.h>
#include <interface/RadioButton.h>
#include <interface/StringView.h>
#include <interface/TextControl.h>
#include <storage/FindDirectory.h>
#include <storage/Path.h>

#include <sys/stat.h>

namespace {

const float kRow = 22;

std::string HomeFolder()
{
	BPath home;
	return find_directory(B_USER_DIRECTORY, &home) == B_OK ? home.Path() : "/";
}

}  // namespace

// The height grows by one kRow for each printer and one for the PDF button: two printers put the
// bottom at 219 + 66 = 285.
PrintJobWindow::PrintJobWindow(const std::vector<std::string>& printers,
	std::shared_ptr<Choice> choice)
	: PrintDialog(BRect(140, 120, 519, 219 + kRow * float(printers.size() + 1)), "Print"),
	  fPrinters(printers),
	  fChoice(std::move(choice))
{
	BView* back = new BView(Bounds(), "background", B_FOLLOW_ALL, B_WILL_DRAW);
	back->SetViewColor(ui_background_color());
	AddChild(back);
	back->AddChild(new BStringView(BRect(10, 8, 360, 24), "label", "Print to:"));
	float top = 30;
	for (const std::string& printer : fPrinters) {
		auto* button = new BRadioButton(BRect(20, top, 360, top + 18),
			("printer:" + printer).c_str(), printer.c_str(), nullptr);
		button->SetValue(fChoice->printer == printer ? B_CONTROL_ON : B_CONTROL_OFF);
		back->AddChild(button);
		top += kRow;
	}
	auto* pdf = new BRadioButton(BRect(20, top, 360, top + 18), "pdf", "PDF file", nullptr);
	pdf->SetValue(fChoice->printer.empty() ? B_CONTROL_ON : B_CONTROL_OFF);
	back->AddChild(pdf);
	top += kRow + 4;
	fPath = new BTextControl(BRect(20, top, 360, top + 20), "path", "File:",
		fChoice->pdfPath.c_str(), nullptr);
	fPath->SetDivider(40);
	back->AddChild(fPath);
	AddButtons(back, "Print");
}

std::string PrintJobWindow::ResolvePdfPath(const std::string& typed)
{
	std::string path = typed;
	if (path.empty())
		return std::string();
	// Only "~" and "~/" stand for the home folder; "~x/a.pdf" is taken as a relative name below
	// it. A bare "~" becomes the folder itself and is turned down further on.
	if (path == "~" || path.rfind("~/", 0) == 0)
		path = HomeFolder() + path.substr(1);
	else if (path[0] != '/')
		path = HomeFolder() + "/" + path;
	size_t slash = path.find_last_of('/');
	// For "/a.pdf" the part before the slash is empty, so the root is named outright.
	std::string folder = slash == 0 ? "/" : path.substr(0, slash);
	struct stat info;
	// A trailing slash leaves no file name. The folder must already exist, as none is created.
	if (slash + 1 == path.size() || stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
		return std::string();
	if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
		return std::string();
	return path;
}

// With no printer button on, the PDF file is the answer. Choosing a printer leaves pdfPath
// untouched.
bool PrintJobWindow::Accept()
{
	for (const std::string& printer : fPrinters) {
		auto* button = static_cast<BRadioButton*>(FindView(("printer:" + printer).c_str()));
		if (button != nullptr && button->Value() == B_CONTROL_ON) {
			fChoice->printer = printer;
			return true;
		}
	}
	std::string path = ResolvePdfPath(fPath->Text());
	if (path.empty())
		return false;
	fChoice->printer.clear();
	fChoice->pdfPath = path;
	return true;
}
