/*
 * Prints views through BPrintJob and judges the outcome from outside: PDF files are read back with
 * pdfinfo, pdftotext and pdftoppm, while shell scripts stand in for lp and lpstat. The fixture
 * keeps a window that is never shown, and PrintPages cuts its SampleView into pages. With
 * PLATFORM_PRINT_PDF set, a job runs on the test's own thread without dialogs. Where dialogs
 * appear, the job runs through std::async, because the test's thread has to find the windows and
 * click in them. The paper chosen in Page Setup outlives its test, so the order of the tests
 * matters.
 */
#include "ServicesFixture.h"

#include <app/Messenger.h>
#include <interface/Picture.h>
#include <interface/PrintJob.h>
#include <interface/RadioButton.h>
#include <interface/TextControl.h>
#include <interface/View.h>
#include <testing/ScopedEnvironment.h>

#include <cstdio>
#include <fstream>
#include <filesystem>
#include <future>
#include <memory>
#include <regex>
#include <sys/stat.h>

namespace {

// Text on the second page, drawn by a child of the printed view.
class ChildText : public BView {
public:
	// The frame is in the parent's coordinates. With pages 720 points high, a top of 800 puts this
	// view 80 points down the second page, and its text baseline at 110.
	ChildText()
		: BView(BRect(0, 800, 539, 899), "second", B_FOLLOW_NONE, B_WILL_DRAW)
	{}
	void Draw(BRect) override
	{
		SetHighColor(0, 0, 0);
		SetFontSize(14);
		DrawString("Second page", BPoint(10, 30));
	}
};

// Text and a box on the first page; the child lies far below, on the
// second page, and outside the small window the view lives in.
class SampleView : public BView {
public:
	// The view is 1500 pixels high, enough for two pages of 720. Its width of 540 is that of
	// Letter's printable area, so nothing is cut at the side.
	SampleView()
		: BView(BRect(0, 0, 539, 1499), "sample", B_FOLLOW_NONE, B_WILL_DRAW)
	{
		// AddChild hands the child to this view, which deletes it along with itself.
		AddChild(new ChildText());
	}

	void Draw(BRect) override
	{
		SetHighColor(0, 0, 0);
		SetFontSize(14);
		DrawString("Hello printer", BPoint(10, 20));
		FillRect(BRect(100, 100, 199, 149));
	}
};

// A picture of one box, stamped twice, that goes with its view: the test
// deletes the view after the page is spooled, before the job is committed.
class StampView : public BView {
public:
	StampView()
		: BView(BRect(0, 0, 539, 199), "stamps", B_FOLLOW_NONE, B_WILL_DRAW)
	{}

	// The picture is recorded at the first draw and reused afterwards. What is drawn between
	// BeginPicture and EndPicture goes into the picture and not to the page, so the box shows up
	// at the two stamped places and not at the origin.
	void Draw(BRect) override
	{
		SetHighColor(0, 0, 0);
		if (fBox == nullptr) {
			BeginPicture(new BPicture);
			FillRect(BRect(0, 0, 19, 9));
			// EndPicture gives back the picture passed to BeginPicture; from here fBox owns it,
			// and it dies with the view.
			fBox.reset(EndPicture());
		}
		DrawPicture(fBox.get(), BPoint(100, 50));
		DrawPicture(fBox.get(), BPoint(300, 120));
	}

private:
	std::unique_ptr<BPicture> fBox;
};

// Runs a shell command and returns what it wrote to standard output. A pipe that can't be opened
// gives an empty string, and the exit status is dropped, so callers judge by the text alone.
std::string Output(const std::string& command)
{
	std::string out;
	FILE* pipe = popen(command.c_str(), "r");
	if (pipe == nullptr)
		return out;
	char buffer[4096];
	size_t count;
	// Appends by count and not as a C string, so output with zero bytes in it is kept whole.
	while ((count = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
		out.append(buffer, count);
	pclose(pipe);
	return out;
}

// A gray picture of one page at 72 dpi, as pdftoppm renders it.
struct Page {
	int width = 0;
	int height = 0;
	std::string pixels;
	// Rows lie one after the other without padding. The cast keeps light pixels positive where
	// char is signed: 255 would otherwise read as -1 and count as dark. The point must lie within
	// the page, as nothing here checks it.
	int At(int x, int y) const { return uint8_t(pixels[size_t(y) * width + x]); }
};

// Renders one page, counted from 1, into a gray picture. At 72 dpi a pixel is one point, so the
// tests can use the coordinates of the paper directly. Returns false if pdftoppm fails or its file
// can't be read whole.
bool Render(const std::string& pdf, int page, Page* out)
{
	std::string prefix = pdf + "-render";
	// With -singlefile the output is named prefix.pgm, without a page number, so the name to open
	// is known beforehand.
	std::string command = "pdftoppm -r 72 -gray -f " + std::to_string(page) + " -l "
		+ std::to_string(page) + " -singlefile '" + pdf + "' '" + prefix + "'";
	if (system(command.c_str()) != 0)
		return false;
	FILE* file = fopen((prefix + ".pgm").c_str(), "rb");
	if (file == nullptr)
		return false;
	int max = 0;
	bool ok = fscanf(file, "P5 %d %d %d", &out->width, &out->height, &max) == 3;
	// One whitespace byte separates the header from the pixels. fscanf leaves it unread, and
	// without this call the whole picture would be shifted by a byte.
	fgetc(file);
	out->pixels.resize(size_t(out->width) * out->height);
	ok = ok && fread(out->pixels.data(), 1, out->pixels.size(), file) == out->pixels.size();
	fclose(file);
	std::filesystem::remove(prefix + ".pgm");
	return ok;
}

class PrintJobTest : public ServicesTest {
protected:
	void SetUp() override
	{
		ServicesTest::SetUp();
		PutCommandsFirstOnPath();
		// The folder starts empty, so a test can list it to see exactly what a job left behind.
		std::filesystem::create_directory(PathOf("out"));
		fWindow = new BWindow(BRect(0, 0, 199, 199), "Hidden", B_TITLED_WINDOW, 0);
		fView = new SampleView();
		fWindow->AddChild(fView);
		// Never shown, as a window that only prints: let the job threads lock it.
		fWindow->Unlock();
	}

	// Quit needs the window locked and deletes it with the views attached to it, which is why
	// fView is not deleted on its own.
	void TearDown() override
	{
		if (fWindow->Lock())
			fWindow->Quit();
		ServicesTest::TearDown();
	}

	// The loop every program prints with: pages one below the other.
	void PrintPages(BPrintJob& job, int pages)
	{
		// The printable area is given in paper coordinates, starting at (36, 36) for Letter. Moved
		// to the origin it becomes the part of the view to draw: 0 to 720 for the first page, then
		// 720 to 1440.
		BRect rect = job.PrintableRect();
		rect.OffsetTo(0, 0);
		job.BeginJob();
		// CanContinue is asked before each page, so a job that has failed draws no more of them.
		// CommitJob still follows, and callers ask CanContinue again for the outcome.
		for (int page = 0; page < pages && job.CanContinue(); page++) {
			job.DrawView(fView, rect, BPoint(0, 0));
			job.SpoolPage();
			rect.OffsetBy(0, rect.Height());
		}
		job.CommitJob();
	}

	// Whatever paper this machine's printer or papersize file names.
	const automation::ScopedEnvironment fPaper{"PLATFORM_PRINT_PAPER", "Letter"};
	BWindow* fWindow = nullptr;
	SampleView* fView = nullptr;
};

}  // namespace

TEST_F(PrintJobTest, ViewsDrawIntoPdfPagesAsOnScreen)
{
	std::string pdf = PathOf("out/order.pdf");
	const automation::ScopedEnvironment printer("PLATFORM_PRINT_PDF", pdf);
	BPrintJob job("Zelk Registration");
	ASSERT_EQ(job.ConfigPage(), B_OK);
	// PLATFORM_PRINT_PDF names the file, so both calls return without a dialog to answer. That
	// lets this test print on its own thread.
	ASSERT_EQ(job.ConfigJob(), B_OK);
	// Letter is 8.5 by 11 inches, which at 72 points an inch gives 612 by 792. The margins of 36
	// points leave 540 by 720 to print on.
	EXPECT_EQ(job.PaperRect(), BRect(0, 0, 612, 792));
	EXPECT_EQ(job.PrintableRect(), BRect(36, 36, 576, 756));
	PrintPages(job, 2);
	ASSERT_TRUE(job.CanContinue());

	// Only the finished file is left in its folder.
	std::vector<std::string> files;
	for (const auto& entry : std::filesystem::directory_iterator(PathOf("out")))
		files.push_back(entry.path().filename().string());
	EXPECT_EQ(files, std::vector<std::string>{"order.pdf"});

	std::string info = Output("pdfinfo '" + pdf + "'");
	// The newline in the pattern keeps a count such as 20 from matching.
	EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +2\n"))) << info;
	std::string first = Output("pdftotext -f 1 -l 1 '" + pdf + "' -");
	std::string second = Output("pdftotext -f 2 -l 2 '" + pdf + "' -");
	EXPECT_NE(first.find("Hello printer"), std::string::npos) << first;
	// Each page must lack the other's text too, or a job that drew the whole view on both pages
	// would pass.
	EXPECT_EQ(first.find("Second page"), std::string::npos);
	EXPECT_NE(second.find("Second page"), std::string::npos) << second;
	EXPECT_EQ(second.find("Hello printer"), std::string::npos);

	// The box lands at its place in the printable area, 36 points in.
	Page page;
	ASSERT_TRUE(Render(pdf, 1, &page));
	ASSERT_EQ(page.width, 612);
	ASSERT_EQ(page.height, 792);
	struct Probe {
		int x, y;
		bool dark;
	};
	// The box covers 100 to 199 across and 100 to 149 down. Dark probes lie at least one pixel
	// inside it and light ones about three outside, so a smoothed edge doesn't decide the result.
	// The last probe lies in the paper's margin.
	const Probe probes[] = {
		{36 + 101, 36 + 101, true},
		{36 + 150, 36 + 125, true},
		{36 + 198, 36 + 148, true},
		{36 + 97, 36 + 125, false},
		{36 + 150, 36 + 97, false},
		{36 + 202, 36 + 125, false},
		{36 + 150, 36 + 152, false},
		{20, 20, false},
	};
	for (const Probe& p : probes) {
		SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
		EXPECT_EQ(page.At(p.x, p.y) < 128, p.dark);
	}
}

TEST_F(PrintJobTest, PicturesArePrintedWhereStampedThoughGoneBeforeTheJobIsCommitted)
{
	std::string pdf = PathOf("out/stamps.pdf");
	const automation::ScopedEnvironment printer("PLATFORM_PRINT_PDF", pdf);
	// The window was left unlocked by SetUp, so it has to be locked again around each change to
	// its views.
	ASSERT_TRUE(fWindow->Lock());
	StampView* stamps = new StampView();
	fWindow->AddChild(stamps);
	fWindow->Unlock();
	BPrintJob job("Stamps");
	ASSERT_EQ(job.ConfigPage(), B_OK);
	ASSERT_EQ(job.ConfigJob(), B_OK);
	BRect rect = job.PrintableRect();
	rect.OffsetTo(0, 0);
	job.BeginJob();
	job.DrawView(stamps, rect, BPoint(0, 0));
	job.SpoolPage();
	// The page is spooled but the job not yet committed. Deleting the view now also deletes its
	// picture, so CommitJob can succeed only with what was kept when the page was drawn.
	ASSERT_TRUE(fWindow->Lock());
	fWindow->RemoveChild(stamps);
	delete stamps;
	fWindow->Unlock();
	job.CommitJob();
	ASSERT_TRUE(job.CanContinue());

	Page page;
	ASSERT_TRUE(Render(pdf, 1, &page));
	struct Probe {
		int x, y;
		bool dark;
	};
	// The picture is 20 by 10 pixels, so the stamps cover 100 to 119 by 50 to 59 and 300 to 319 by
	// 120 to 129. The probe at (200, 90) lies between them, and the one at (5, 5) would be dark if
	// the recording itself had been printed at the origin.
	const Probe probes[] = {
		{36 + 101, 36 + 51, true},
		{36 + 118, 36 + 58, true},
		{36 + 301, 36 + 121, true},
		{36 + 318, 36 + 128, true},
		{36 + 97, 36 + 55, false},
		{36 + 122, 36 + 55, false},
		{36 + 110, 36 + 62, false},
		{36 + 200, 36 + 90, false},
		{36 + 5, 36 + 5, false},
	};
	for (const Probe& p : probes) {
		SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
		EXPECT_EQ(page.At(p.x, p.y) < 128, p.dark);
	}
}

// Before Page Setup chose any paper in this process (the test below does).
TEST_F(PrintJobTest, AJobStartsFromThePaperThePapersizeFileNames)
{
	// Asks the real lpstat, as no script is installed here. The result depends on the machine, so
	// the test is skipped where a default printer would decide the paper.
	if (Output("lpstat -d 2>/dev/null").find("system default destination") != std::string::npos)
		GTEST_SKIP() << "a default printer's paper comes first";
	// Takes away the Letter the fixture sets, which would otherwise win over the file.
	const automation::ScopedEnvironment noPaper("PLATFORM_PRINT_PAPER", std::nullopt);
	const automation::ScopedEnvironment paperFile("PAPERCONF", PathOf("papersize"));
	// The first case shows that comment lines, empty lines and blanks around the name are passed
	// over, and the third that case doesn't matter. A4 is 595 by 842 because its 595.28 by 841.89
	// points are rounded to whole ones.
	struct Case {
		const char* file;
		BRect paper;
	} cases[] = {
		{"# the system's paper\n\n  a4 \n", BRect(0, 0, 595, 842)},
		{"letter\n", BRect(0, 0, 612, 792)},
		{"Legal\n", BRect(0, 0, 612, 1008)},
		{"b5\n", BRect(0, 0, 612, 792)},  // none we offer: Letter
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.file);
		WriteFile(PathOf("papersize"), c.file);
		// A new job for each case, since the paper is looked at straight after construction,
		// without any Config call.
		BPrintJob job("Paper");
		EXPECT_EQ(job.PaperRect(), c.paper);
	}
	// The file still holds b5 from the last case, which alone would give Letter. A4 therefore
	// shows that the environment comes before the file.
	const automation::ScopedEnvironment chosenPaper("PLATFORM_PRINT_PAPER", "A4");
	BPrintJob chosen("Paper");
	EXPECT_EQ(chosen.PaperRect(), BRect(0, 0, 595, 842));
}

TEST_F(PrintJobTest, DialogsChooseThePaperAndThePrinter)
{
	InstallCommand("lpstat", "echo Office_Laser\necho Basement\n");
	// Writes its arguments one to a line. They arrive as -d, printer, -t, title, -- and the file,
	// so $6 is the spool file. It is copied because the job removes it after lp has run.
	InstallCommand("lp", "printf '%s\\n' \"$@\" > '" + PathOf("lp.log") +
			"'\n"
			"cp \"$6\" '"
			+ PathOf("spooled.pdf") + "'\n");
	automation::Drive();
	// ConfigPage and ConfigJob wait for an answer from the user. On the test's own thread they
	// would hold up the clicks that have to give it.
	std::future<std::string> result = std::async(std::launch::async, [&] {
		BPrintJob job("Zelk Registration");
		if (job.ConfigPage() != B_OK || job.ConfigJob() != B_OK)
			return std::string("cancelled");
		PrintPages(job, 1);
		return std::string(job.CanContinue() ? "printed" : "failed");
	});

	ASSERT_TRUE(automation::WaitForWindow("Page Setup"));
	BMessenger setup = automation::FindWindow("Page Setup");
	automation::Click(automation::FindView(setup, "A4"), BPoint(5, 8));
	automation::Click(automation::FindView(setup, "default"), BPoint(10, 10));
	ASSERT_TRUE(automation::WaitForWindow("Print"));
	BWindow* print = automation::WindowOf(automation::FindWindow("Print"));
	// The first printer is chosen at first.
	ASSERT_TRUE(print->Lock());
	auto* first = static_cast<BRadioButton*>(automation::FindView(print, "printer:Office_Laser"));
	EXPECT_EQ(first->Value(), B_CONTROL_ON);
	print->Unlock();
	automation::Click(automation::FindView(print, "printer:Basement"), BPoint(5, 8));
	automation::Click(automation::FindView(print, "default"), BPoint(10, 10));
	ASSERT_EQ(result.wait_for(std::chrono::seconds(20)), std::future_status::ready);
	EXPECT_EQ(result.get(), "printed");

	std::string log = ReadFile(PathOf("lp.log"));
	// The path of the spool file is not known beforehand, so the comparison stops after the last
	// "--" line. What follows that line is the path itself.
	EXPECT_EQ(log.substr(0, log.rfind("--\n") + 3),
		"-d\nBasement\n-t\nZelk Registration\n--\n");
	EXPECT_EQ(ReadFile(PathOf("spooled.pdf")).substr(0, 5), "%PDF-");
	EXPECT_NE(Output("pdfinfo '" + PathOf("spooled.pdf") + "'").find("595 x 842"),
		std::string::npos);
	// The spool file went once lp had it.
	std::string spooled = log.substr(log.rfind("--\n") + 3);
	// printf ended the path with a newline, which is not part of the name.
	spooled.pop_back();
	EXPECT_FALSE(std::filesystem::exists(spooled));

	// The next job of the run starts from the paper chosen, whatever the
	// system's is; its Page Setup shows that paper.
	std::future<BRect> next = std::async(std::launch::async, [&] {
		BPrintJob job("Zelk Registration");
		BRect before = job.PaperRect();
		return job.ConfigPage() == B_OK && job.PaperRect() == before ? before : BRect();
	});
	ASSERT_TRUE(automation::WaitForWindow("Page Setup"));
	setup = automation::FindWindow("Page Setup");
	BWindow* again = automation::WindowOf(setup);
	ASSERT_TRUE(again->Lock());
	auto* a4 = static_cast<BRadioButton*>(automation::FindView(again, "A4"));
	EXPECT_EQ(a4->Value(), B_CONTROL_ON);
	again->Unlock();
	automation::Click(automation::FindView(setup, "default"), BPoint(10, 10));
	ASSERT_EQ(next.wait_for(std::chrono::seconds(20)), std::future_status::ready);
	EXPECT_EQ(next.get(), BRect(0, 0, 595, 842));
}

TEST_F(PrintJobTest, CancelledDialogsAndABadFileName)
{
	InstallCommand("lpstat", "exit 1\n");  // no printers
	automation::Drive();
	std::future<status_t> page = std::async(std::launch::async, [] {
		BPrintJob job("Zelk Registration");
		return job.ConfigPage();
	});
	ASSERT_TRUE(automation::WaitForWindow("Page Setup"));
	automation::PressKey(automation::KEY_ESCAPE);
	ASSERT_EQ(page.wait_for(std::chrono::seconds(20)), std::future_status::ready);
	EXPECT_EQ(page.get(), B_CANCELED);

	// Quit unanswered, as an application that ends quits every window.
	page = std::async(std::launch::async, [] {
		BPrintJob job("Zelk Registration");
		return job.ConfigPage();
	});
	ASSERT_TRUE(automation::WaitForWindow("Page Setup"));
	BMessenger setup(automation::FindWindow("Page Setup"));
	BLooper* looper = nullptr;
	// Quit has to be called on the looper itself, with its lock held. The messenger provides both:
	// Target gives the pointer and LockTarget the lock.
	setup.Target(&looper);
	ASSERT_TRUE(setup.LockTarget());
	looper->Quit();
	ASSERT_EQ(page.wait_for(std::chrono::seconds(20)), std::future_status::ready);
	EXPECT_EQ(page.get(), B_CANCELED);

	std::string pdf = PathOf("out/named.pdf");
	std::future<std::string> job = std::async(std::launch::async, [&] {
		BPrintJob job("Zelk Registration");
		if (job.ConfigJob() != B_OK)
			return std::string("cancelled");
		// The caller owns the message Settings returns. The path found points into that message,
		// so it is copied into a string before the message is deleted.
		std::unique_ptr<BMessage> settings(job.Settings());
		const char* path = "";
		settings->FindString("pdf_path", &path);
		return std::string(path);
	});
	ASSERT_TRUE(automation::WaitForWindow("Print"));
	BWindow* print = automation::WindowOf(automation::FindWindow("Print"));
	auto* field = static_cast<BTextControl*>(automation::FindView(print, "path"));
	// A missing folder, no name and a folder without a file name are each refused with one beep.
	// The dialog stays open, which is why the same window and field serve all rounds and the good
	// name afterwards.
	for (const char* bad : {"/no/such/folder/x.pdf", "", "/tmp/"}) {
		SCOPED_TRACE(bad);
		// Counted before the click, so that a beep of an earlier round can't be taken for this
		// one.
		int32 beeps = automation::BeepCount();
		ASSERT_TRUE(print->Lock());
		field->SetText(bad);
		print->Unlock();
		automation::Click(automation::FindView(print, "default"), BPoint(10, 10));
		EXPECT_TRUE(automation::WaitUntil([&] { return automation::BeepCount() == beeps + 1; }));
	}
	ASSERT_TRUE(print->Lock());
	field->SetText(pdf.c_str());
	print->Unlock();
	automation::Click(automation::FindView(print, "default"), BPoint(10, 10));
	ASSERT_EQ(job.wait_for(std::chrono::seconds(20)), std::future_status::ready);
	EXPECT_EQ(job.get(), pdf);
}

// lp that closes its output and then never ends, with a child of its own.
TEST_F(PrintJobTest, AJobThatOutrunsItsTimeIsEndedAndSaysSo)
{
	InstallCommand("lpstat", "echo Office_Laser\n");
	// Closing the output keeps the end of the pipe from being mistaken for the end of lp. The
	// script notes the process id of its sleeping child, then waits for it far longer than the 300
	// milliseconds allowed.
	InstallCommand("lp", "exec > /dev/null 2>&1\nsleep 30 &\necho $! > '" + PathOf("child") + "'\nwait\n");
	const automation::ScopedEnvironment timeout("PLATFORM_PRINT_TIMEOUT_MS", "300");
	automation::Drive();
	std::future<bool> result = std::async(std::launch::async, [&] {
		BPrintJob job("Zelk Registration");
		job.ConfigJob();
		PrintPages(job, 1);
		return job.CanContinue();
	});
	ASSERT_TRUE(automation::WaitForWindow("Print"));
	automation::Click(automation::FindView(automation::FindWindow("Print"), "default"),
		BPoint(10, 10));
	ASSERT_TRUE(automation::PressAlertButton("OK"));
	EXPECT_EQ(automation::AlertTexts().back(),
		"\"Zelk Registration\" could not be printed: lp did not finish within 0.3 seconds");
	ASSERT_EQ(result.wait_for(std::chrono::seconds(20)), std::future_status::ready);
	EXPECT_FALSE(result.get());
	pid_t child = std::stoi(ReadFile(PathOf("child")));
	// Ending lp alone would leave its child asleep for 30 seconds, so the child is looked up by
	// its own id. Its end may come a little later, hence the wait.
	EXPECT_TRUE(automation::WaitUntil([child] {
		// Killed, or a zombie that nobody has reaped yet.
		std::ifstream stat("/proc/" + std::to_string(child) + "/stat");
		// The stat file begins with the id, the name in parentheses and the state letter. Reading
		// by words works because "(sleep)" holds no blank. For a process that is gone the file
		// can't be opened, and the reads fail.
		std::string pid, name, state;
		return !(stat >> pid >> name >> state) || state == "Z";
	})) << "what lp started is ended with it";
}

TEST_F(PrintJobTest, AFailedJobSaysSoAndLeavesNothing)
{
	InstallCommand("lpstat", "echo Office_Laser\n");
	// The text lp prints before it fails is expected word for word in the alert.
	InstallCommand("lp", "echo 'lp: The printer or class does not exist.'\nexit 1\n");
	automation::Drive();
	std::future<bool> result = std::async(std::launch::async, [&] {
		BPrintJob job("Zelk Registration");
		job.ConfigJob();
		PrintPages(job, 1);
		return job.CanContinue();
	});
	ASSERT_TRUE(automation::WaitForWindow("Print"));
	automation::Click(automation::FindView(automation::FindWindow("Print"), "default"),
		BPoint(10, 10));
	// The job's thread is done before anyone has pressed OK, so the alert must not hold up the
	// program that prints.
	ASSERT_EQ(result.wait_for(std::chrono::seconds(20)), std::future_status::ready);
	EXPECT_FALSE(result.get());
	ASSERT_TRUE(automation::PressAlertButton("OK"));
	EXPECT_EQ(automation::AlertTexts().back(),
		"\"Zelk Registration\" could not be printed: lp: The printer or class does not exist.");

	// A cancelled job leaves no file either.
	std::string pdf = PathOf("out/cancelled.pdf");
	const automation::ScopedEnvironment printer("PLATFORM_PRINT_PDF", pdf);
	BPrintJob job("Zelk Registration");
	ASSERT_EQ(job.ConfigJob(), B_OK);
	job.BeginJob();
	BRect rect = job.PrintableRect();
	rect.OffsetTo(0, 0);
	job.DrawView(fView, rect, BPoint(0, 0));
	job.SpoolPage();
	job.CancelJob();
	EXPECT_FALSE(job.CanContinue());
	// A page was already spooled, so an empty folder means that neither the PDF nor a partly
	// written file beside it was left.
	EXPECT_TRUE(std::filesystem::is_empty(PathOf("out")));
}
