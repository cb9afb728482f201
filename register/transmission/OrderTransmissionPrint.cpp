// Printing the composed order with its barcodes, on a thread of its own.

#include "transmission/OrderTransmission.h"

#include "windows/PreviewWindow.h"

#include <app/Messenger.h>
#include <interface/PrintJob.h>
#include <kernel/OS.h>

#include <atomic>
#include <memory>

namespace {

struct PrintTask {
	std::unique_ptr<BPrintJob> job;
	OrderLines labelled;
	OrderLines tagged;
	std::shared_ptr<std::atomic<bool>> quitting;
};

// The hidden preview draws the pages; the main window goes on meanwhile.
// Once the window quits, no dialog is opened and no job begun.
status_t PrintThread(void* data)
{
	std::unique_ptr<PrintTask> task(static_cast<PrintTask*>(data));
	BPrintJob* job = task->job.get();
	const std::atomic<bool>& quitting = *task->quitting;
	if (quitting || job->ConfigPage() != B_OK || quitting || job->ConfigJob() != B_OK
		|| quitting)
		return B_OK;
	PreviewWindow* window = new PreviewWindow(BMessenger(), task->labelled, task->tagged);
	PrintPreview(job, window);
	if (window->Lock())
		window->Quit();
	job->CommitJob();
	return B_OK;
}

}  // namespace

void OrderTransmission::Print()
{
	auto task = std::make_unique<PrintTask>();
	task->job = std::make_unique<BPrintJob>("Zelk Registration");
	if (!task->job->CanContinue())
		return;
	task->labelled = fLabelled;
	task->tagged = fTagged;
	task->quitting = fQuitting;
	thread_id thread = spawn_thread(PrintThread, "print", B_LOW_PRIORITY, task.get());
	if (thread < 0)
		return;
	task.release();
	fAdoptPrintThread(thread);
	resume_thread(thread);
}
