// Printing the composed order with its barcodes, on a thread of its own.

#include "app/ZelkWindow.h"

#include "order/PreviewWindow.h"

#include <app/Messenger.h>
#include <interface/Font.h>
#include <interface/PrintJob.h>
#include <kernel/OS.h>

#include <memory>

namespace {

// More pages than any order has barcode rows: a guard, should a page ever
// hold no whole row.
const int32 kMaxPages = 200;

struct PrintTask {
	std::unique_ptr<BPrintJob> job;
	OrderLines labelled;
	OrderLines tagged;
};

void PrintPages(BPrintJob* job, PreviewWindow* window)
{
	Preview* view = window->PreviewView();
	BRect band = job->PrintableRect();
	band.OffsetTo(0, 0);
	if (window->Lock()) {
		BFont font(be_fixed_font);
		font.SetSize(12);
		view->SetFont(&font);
		view->StartPrinting();
		window->Unlock();
	}
	job->BeginJob();
	for (int32 page = 1; page <= kMaxPages && job->CanContinue(); page++) {
		if (window->Lock()) {
			bool complete = view->PrintingComplete();
			view->SetPage(page);
			window->Unlock();
			if (complete)
				break;
		}
		job->DrawView(view, band, BPoint(0, 0));
		job->SpoolPage();
		band.OffsetBy(0, band.Height() + 1);
	}
}

// The hidden preview draws the pages; the main window goes on meanwhile.
status_t PrintThread(void* data)
{
	std::unique_ptr<PrintTask> task(static_cast<PrintTask*>(data));
	BPrintJob* job = task->job.get();
	if (job->ConfigPage() != B_OK || job->ConfigJob() != B_OK)
		return B_OK;
	PreviewWindow* window = new PreviewWindow(BMessenger(), task->labelled, task->tagged);
	PrintPages(job, window);
	if (window->Lock())
		window->Quit();
	job->CommitJob();
	return B_OK;
}

}	// namespace

void ZelkWindow::PrintOrder()
{
	auto task = std::make_unique<PrintTask>();
	task->job = std::make_unique<BPrintJob>("Zelk Registration");
	if (!task->job->CanContinue())
		return;
	task->labelled = fLabelled;
	task->tagged = fTagged;
	thread_id thread = spawn_thread(PrintThread, "print", B_LOW_PRIORITY, task.get());
	if (thread >= 0 && resume_thread(thread) == B_OK)
		task.release();
}
