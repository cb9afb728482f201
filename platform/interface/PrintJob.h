#ifndef PLATFORM_INTERFACE_PRINTJOB_H
#define PLATFORM_INTERFACE_PRINTJOB_H

// A print job: pages drawn by views through their ordinary drawing calls,
// made into a PDF with cairo, then sent to a CUPS printer with lp or kept
// as the PDF file the user named. Coordinates are points (1/72 inch).
//
//   #include <interface/PrintJob.h>
//
//   BPrintJob job("Zelk Registration");
//   if (job.ConfigPage() != B_OK || job.ConfigJob() != B_OK)
//       return;                                   // cancelled
//   BRect rect = job.PrintableRect();
//   rect.OffsetTo(0, 0);
//   job.BeginJob();
//   for (int32 page = 1; page <= pages && job.CanContinue(); page++) {
//       job.DrawView(view, rect, BPoint(0, 0));   // view's rect at the top left
//       job.SpoolPage();
//       rect.OffsetBy(0, rect.Height());
//   }
//   job.CommitJob();
//
// ConfigPage shows the "Page Setup" window (paper "Letter", "A4" or "Legal";
// buttons "Cancel" and "OK"), ConfigJob the "Print" window (a radio button
// for each printer `lpstat -e` lists, and "PDF file" with the field "path";
// buttons "Cancel" and "Print"). Both block their caller until answered and
// return B_OK, or B_CANCELED. The view must be in a window; DrawView locks
// it, so a window that is never shown is best made on the printing thread
// (until shown, a window stays locked by the thread that made it).
//
// SetSettings takes the message it is given and deletes it.
//
// A job starts from the paper chosen last in Page Setup during this run, or
// else from the system's (PrintPaper::SystemDefault: the default printer's
// paper, else the papersize file's, else Letter).
//
// Without asking anyone: when PLATFORM_PRINT_PDF names a file, or in a
// headless run that no test drives, the dialogs are answered at once with
// their defaults (that paper, and that file or "<home>/<job name>.pdf").
// A job that fails when committed says why in an alert.

#include <app/Message.h>
#include <interface/Rect.h>
#include <support/SupportDefs.h>

#include <string>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

class BView;

class BPrintJob {
public:
	explicit BPrintJob(const char* jobName);
	virtual ~BPrintJob();

	BPrintJob(const BPrintJob&) = delete;
	BPrintJob& operator=(const BPrintJob&) = delete;

	status_t ConfigPage();
	status_t ConfigJob();

	void BeginJob();
	// Draws rect of view (and its children) at where in the printable area.
	virtual void DrawView(BView* view, BRect rect, BPoint where);
	void SpoolPage();
	void CommitJob();
	void CancelJob();
	// False once the job was cancelled or failed.
	bool CanContinue();

	// "paper" (string), "printer" (string; empty for a PDF file),
	// "pdf_path" (string), "first_page" and "last_page" (int32).
	BMessage* Settings();
	void SetSettings(BMessage* settings);

	BRect PaperRect();
	BRect PrintableRect();
	void GetResolution(int32* xdpi, int32* ydpi);
	int32 FirstPage();
	int32 LastPage();

private:
	void _Fail(const std::string& why);
	status_t _Deliver();
	void _Discard();

	std::string fName;
	std::string fPaper;
	std::string fPrinter;
	std::string fPdfPath;
	int32 fFirstPage = 1;
	int32 fLastPage = INT32_MAX;
	std::string fSpoolPath;
	cairo_surface_t* fSurface = nullptr;
	cairo_t* fCairo = nullptr;
	int32 fPages = 0;
	bool fPageDrawn = false;
	bool fFailed = false;
};

#endif
