#ifndef PLATFORM_INTERFACE_PRINTPAGEWINDOW_H
#define PLATFORM_INTERFACE_PRINTPAGEWINDOW_H

// The "Page Setup" dialog: one radio button a paper size (named after it).

#include <interface/PrintDialog.h>

#include <memory>
#include <string>

class PrintPageWindow : public PrintDialog {
public:
	// *paper is the choice shown first and, once accepted, the answer.
	explicit PrintPageWindow(std::shared_ptr<std::string> paper);

protected:
	bool Accept() override;

private:
	std::shared_ptr<std::string> fPaper;
};

#endif
