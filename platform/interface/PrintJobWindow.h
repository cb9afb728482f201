#ifndef PLATFORM_INTERFACE_PRINTJOBWINDOW_H
#define PLATFORM_INTERFACE_PRINTJOBWINDOW_H

// The "Print" dialog: where the job goes. A radio button for each printer
// (named "printer:<name>") and one for a PDF file ("pdf") with the field
// "path" for the file's name (a name without a folder goes to the home
// folder, "~/" is the home folder too).

#include <interface/PrintDialog.h>

#include <memory>
#include <string>
#include <vector>

class BTextControl;

class PrintJobWindow : public PrintDialog {
public:
	struct Choice {
		std::string printer;  // empty: the PDF file
		std::string pdfPath;
	};

	PrintJobWindow(const std::vector<std::string>& printers, std::shared_ptr<Choice> choice);

	// The PDF path the user means, or "" when it names no file that can be
	// made (a missing folder, or a folder itself).
	static std::string ResolvePdfPath(const std::string& typed);

protected:
	bool Accept() override;

private:
	std::vector<std::string> fPrinters;
	std::shared_ptr<Choice> fChoice;
	BTextControl* fPath;
};

#endif
