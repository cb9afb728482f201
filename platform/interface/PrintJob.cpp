/*
 * Takes a job from its settings to a delivered PDF. The Config calls settle paper, printer and
 * path. BeginJob opens a cairo PDF surface on a temporary spool file, DrawView and SpoolPage fill
 * it page by page, and CommitJob closes it and has _Deliver pass it to lp or rename it to the
 * chosen path. fCairo is non-null only while a job is open, so the drawing calls do nothing
 * outside that span. Failures while spooling or delivering end in _Fail, which sets fFailed;
 * nothing resets that flag, so such an object starts no further job.
 */
#include <interface/PrintJob.h>

#include <interface/Alert.h>
#include <interface/PrintJobWindow.h>
#include <interface/PrintPageWindow.h>
#include <interface/PrintPaper.h>
#include <interface/PrintSpooler.h>
#include <interface/View.h>
#include <interface/Window.h>
#include <server/DisplayServer.h>
#include <storage/FindDirectory.h>
#include <storage/Path.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <unistd.h>

namespace {

const char* kPdfSetting = "PLATFORM_PRINT_PDF";

// Whether the dialogs are shown: not when the PDF is named beforehand, nor
// in a headless run that nobody drives (it would wait forever).
bool AskUser()
{
	const char* preset = getenv(kPdfSetting);
	if (preset != nullptr && preset[0] != '\0')
		return false;
	DisplayServer& server = DisplayServer::Get();
	return !server.IsHeadless() || server.IsDriven();
}

// The preset passes through ResolvePdfPath, so an unusable one gives "", which ConfigJob reports
// as B_ERROR when no dialog is shown. Otherwise the job name becomes the leaf, with slashes
// replaced: "a/b" gives "<home>/a-b.pdf".
std::string DefaultPdfPath(const std::string& jobName)
{
	const char* preset = getenv(kPdfSetting);
	if (preset != nullptr && preset[0] != '\0')
		return PrintJobWindow::ResolvePdfPath(preset);
	std::string leaf = jobName.empty() ? "Untitled" : jobName;
	for (char& c : leaf) {
		if (c == '/')
			c = '-';
	}
	BPath home;
	if (find_directory(B_USER_DIRECTORY, &home) != B_OK)
		return std::string();
	return std::string(home.Path()) + "/" + leaf + ".pdf";
}

// A new empty file to spool into beside target (or among the temporary
// files for a printer); "" when none can be made.
std::string MakeSpoolFile(const std::string& target)
{
	std::string pattern;
	if (target.empty()) {
		const char* folder = getenv("TMPDIR");
		pattern = std::string(folder != nullptr && folder[0] != '\0' ? folder : "/tmp")
			+ "/print-XXXXXX";
	} else {
		// "/home/u/Report.pdf" gives the pattern "/home/u/.Report.pdf.XXXXXX". Staying in the
		// target's folder keeps both names on one file system, which the rename in _Deliver needs.
		size_t slash = target.find_last_of('/');
		pattern = target.substr(0, slash + 1) + "." + target.substr(slash + 1) + ".XXXXXX";
	}
	// mkstemp writes the real name over the X's, so pattern is the path to return. Only the name
	// is needed from here, as cairo opens the file itself.
	int fd = mkstemp(pattern.data());
	if (fd < 0)
		return std::string();
	close(fd);
	return pattern;
}

// The paper chosen last in this run, "" before any choice. Any thread.
std::mutex sRunPaperLock;
std::string sRunPaper;

std::string PaperOfTheRun()
{
	{
		// The lock is released before SystemDefault runs, since that may have to ask the print
		// system and would hold up other threads.
		std::lock_guard<std::mutex> lock(sRunPaperLock);
		if (!sRunPaper.empty())
			return sRunPaper;
	}
	return PrintPaper::SystemDefault().name;
}

void KeepPaperForTheRun(const std::string& paper)
{
	std::lock_guard<std::mutex> lock(sRunPaperLock);
	sRunPaper = paper;
}

}  // namespace

// fName is declared before fPdfPath and so is set first, as DefaultPdfPath reads it. fPrinter
// starts empty, which means a PDF file.
BPrintJob::BPrintJob(const char* jobName)
	: fName(jobName != nullptr ? jobName : ""),
	  fPaper(PaperOfTheRun()),
	  fPdfPath(DefaultPdfPath(fName))
{
}

BPrintJob::~BPrintJob()
{
	_Discard();
}

status_t BPrintJob::ConfigPage()
{
	if (!AskUser())
		return B_OK;
	// The dialog works on a shared copy, so a cancelled one leaves fPaper and the paper of the run
	// as they were.
	auto paper = std::make_shared<std::string>(fPaper);
	status_t status = (new PrintPageWindow(paper))->Go();
	if (status == B_OK) {
		fPaper = *paper;
		KeepPaperForTheRun(fPaper);
	}
	return status;
}

status_t BPrintJob::ConfigJob()
{
	// Unasked, the job goes to the PDF file even if SetSettings named a printer.
	if (!AskUser()) {
		fPrinter.clear();
		return fPdfPath.empty() ? B_ERROR : B_OK;
	}
	std::vector<std::string> printers = print_spooler::Printers();
	auto choice = std::make_shared<PrintJobWindow::Choice>();
	choice->printer = fPrinter.empty() && !printers.empty() ? printers.front() : fPrinter;
	choice->pdfPath = fPdfPath;
	status_t status = (new PrintJobWindow(printers, choice))->Go();
	if (status == B_OK) {
		fPrinter = choice->printer;
		fPdfPath = choice->pdfPath;
	}
	return status;
}

void BPrintJob::BeginJob()
{
	// A second call during an open job would lose the surface and spool file already held.
	if (fSurface != nullptr || fFailed)
		return;
	fSpoolPath = MakeSpoolFile(fPrinter.empty() ? fPdfPath : std::string());
	if (fSpoolPath.empty()) {
		_Fail(std::string("No file can be made for the job: ") + strerror(errno));
		return;
	}
	const PrintPaper& paper = PrintPaper::Named(fPaper);
	fSurface = cairo_pdf_surface_create(fSpoolPath.c_str(), paper.width, paper.height);
	cairo_pdf_surface_set_metadata(fSurface, CAIRO_PDF_METADATA_TITLE, fName.c_str());
	fCairo = cairo_create(fSurface);
	fPages = 0;
	// A context made on a failed surface takes over its error, so this one check also covers a
	// spool file that cairo could not open.
	if (cairo_status(fCairo) != CAIRO_STATUS_SUCCESS)
		_Fail(cairo_status_to_string(cairo_status(fCairo)));
}

void BPrintJob::DrawView(BView* view, BRect rect, BPoint where)
{
	if (fCairo == nullptr || view == nullptr || view->Window() == nullptr)
		return;
	BWindow* window = view->Window();
	if (!window->Lock())
		return;
	BRect printable = PrintableRect();
	// The origin is where the view's own (0, 0) lands on the paper. With a printable corner of
	// (36, 36), where (0, 0) and rect starting at (0, 720), it is (36, -684), which puts the
	// view's y 720 at 36, the top of the printable area.
	BPoint origin = printable.LeftTop() + where - rect.LeftTop();
	view->_PrintTree(fCairo, rect, origin, printable);
	window->Unlock();
}

void BPrintJob::SpoolPage()
{
	if (fCairo == nullptr)
		return;
	cairo_show_page(fCairo);
	fPages++;
}

void BPrintJob::CommitJob()
{
	if (fCairo == nullptr)
		return;
	// A job without pages is dropped quietly: no file, no alert, and CanContinue stays true.
	if (fPages == 0) {
		_Discard();
		return;
	}
	cairo_destroy(fCairo);
	fCairo = nullptr;
	// Finishing writes out the rest of the PDF, so an error such as a full disk may show only now.
	// The status has to be read after this and before the surface is destroyed.
	cairo_surface_finish(fSurface);
	cairo_status_t status = cairo_surface_status(fSurface);
	cairo_surface_destroy(fSurface);
	fSurface = nullptr;
	if (status != CAIRO_STATUS_SUCCESS) {
		unlink(fSpoolPath.c_str());
		_Fail(cairo_status_to_string(status));
		return;
	}
	_Deliver();
}

// Needs a finished surface. The spool file is gone afterwards either way: removed once lp returns,
// or renamed over the target, which therefore holds the old document or the complete new one.
status_t BPrintJob::_Deliver()
{
	std::string why;
	status_t status = B_OK;
	if (!fPrinter.empty()) {
		status = print_spooler::Print(fPrinter, fName, fSpoolPath, &why);
		unlink(fSpoolPath.c_str());
	} else if (rename(fSpoolPath.c_str(), fPdfPath.c_str()) != 0) {
		// Read errno before unlink, which may change it.
		why = strerror(errno);
		unlink(fSpoolPath.c_str());
		status = B_ERROR;
	}
	fSpoolPath.clear();
	if (status != B_OK)
		_Fail(why);
	return status;
}

// Shares the failed state with _Fail but shows no alert, since the caller asked for this.
void BPrintJob::CancelJob()
{
	_Discard();
	fFailed = true;
}

bool BPrintJob::CanContinue()
{
	return !fFailed;
}

// Works at any stage and can be repeated, because it clears whatever it releases. The destructor
// relies on it to remove the spool file of a job that was never committed.
void BPrintJob::_Discard()
{
	if (fCairo != nullptr)
		cairo_destroy(fCairo);
	if (fSurface != nullptr) {
		cairo_surface_finish(fSurface);
		cairo_surface_destroy(fSurface);
	}
	fCairo = nullptr;
	fSurface = nullptr;
	if (!fSpoolPath.empty())
		unlink(fSpoolPath.c_str());
	fSpoolPath.clear();
}

void BPrintJob::_Fail(const std::string& why)
{
	_Discard();
	fFailed = true;
	std::string text = "\"" + fName + "\" could not be printed";
	text += why.empty() ? "." : ": " + why;
	fprintf(stderr, "%s\n", text.c_str());
	(new BAlert("", text.c_str(), "OK", nullptr, nullptr, B_WIDTH_AS_USUAL, B_STOP_ALERT))
		->Go(nullptr);
}

// The caller owns the returned message.
BMessage* BPrintJob::Settings()
{
	BMessage* settings = new BMessage('pjob');
	settings->AddString("paper", fPaper.c_str());
	settings->AddString("printer", fPrinter.c_str());
	settings->AddString("pdf_path", fPdfPath.c_str());
	settings->AddInt32("first_page", fFirstPage);
	settings->AddInt32("last_page", fLastPage);
	return settings;
}

// A missing string field leaves its setting alone. An unknown paper name becomes Letter, and a
// pdf_path that cannot be used becomes "".
void BPrintJob::SetSettings(BMessage* settings)
{
	if (settings == nullptr)
		return;
	const char* text;
	if (settings->FindString("paper", &text) == B_OK)
		fPaper = PrintPaper::Named(text).name;
	if (settings->FindString("printer", &text) == B_OK)
		fPrinter = text;
	if (settings->FindString("pdf_path", &text) == B_OK)
		fPdfPath = PrintJobWindow::ResolvePdfPath(text);
	settings->FindInt32("first_page", &fFirstPage);
	settings->FindInt32("last_page", &fLastPage);
	// As the API has it, the job keeps the settings it is given.
	delete settings;
}

BRect BPrintJob::PaperRect()
{
	return PrintPaper::Named(fPaper).PaperRect();
}

BRect BPrintJob::PrintableRect()
{
	return PrintPaper::Named(fPaper).PrintableRect();
}

void BPrintJob::GetResolution(int32* xdpi, int32* ydpi)
{
	if (xdpi != nullptr)
		*xdpi = 72;
	if (ydpi != nullptr)
		*ydpi = 72;
}

int32 BPrintJob::FirstPage()
{
	return fFirstPage;
}

int32 BPrintJob::LastPage()
{
	return fLastPage;
}
