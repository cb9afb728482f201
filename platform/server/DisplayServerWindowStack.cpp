/*
 * Keeps each window's record in a map by id and the stacking order in a separate list of ids,
 * where 0 stands for no window. Showing, activating, hiding and removing all reach MakeActive when
 * the active window has to change; it sends the events and collects the affected ids in changed.
 * Which modal window blocks another is not stored but worked out on demand from blocksBefore and
 * modalSerial.
 */
#include <server/DisplayServerWindowStack.h>

#include <kernel/OS.h>

#include <algorithm>

DisplayServerWindow* DisplayServerWindowStack::Find(int32 id)
{
	auto found = fWindows.find(id);
	return found != fWindows.end() ? &found->second : nullptr;
}

const DisplayServerWindow* DisplayServerWindowStack::Find(int32 id) const
{
	auto found = fWindows.find(id);
	return found != fWindows.end() ? &found->second : nullptr;
}

DisplayServerWindow& DisplayServerWindowStack::Add(DisplayServerEventSink* sink, BRect frame,
	const char* title, bool modal)
{
	const int32 id = fNextId++;
	DisplayServerWindow& w = fWindows[id];
	w.id = id;
	w.sink = sink;
	w.title = title != nullptr ? title : "";
	w.frame = frame;
	w.modal = modal;
	// Frame edges are inclusive: left 0 and right 99 make 100 pixels. An empty or inverted frame
	// still gets one pixel each way.
	w.width = std::max<int32>(1, frame.IntegerWidth() + 1);
	w.height = std::max<int32>(1, frame.IntegerHeight() + 1);
	fOrder.insert(fOrder.begin(), id);
	return w;
}

bool DisplayServerWindowStack::Remove(int32 id, std::vector<int32>* changed)
{
	if (fWindows.erase(id) == 0)
		return false;
	fOrder.erase(std::remove(fOrder.begin(), fOrder.end(), id), fOrder.end());
	if (fActive == id) {
		// ActivateNext leaves fActive alone when no window qualifies, so the erased id must be
		// cleared first.
		fActive = 0;
		ActivateNext(changed);
	}
	return true;
}

bool DisplayServerWindowStack::SetVisible(int32 id, bool visible, std::vector<int32>* changed)
{
	DisplayServerWindow* w = Find(id);
	if (w == nullptr || w->visible == visible)
		return false;
	w->visible = visible;
	if (visible && (w->modal || w->decoration.dialog))
		w->shownOver = fActive != id ? fActive : 0;
	if (visible && w->modal) {
		// Ids only grow, so the next id separates old from new: with windows 1 to 4 made, this is
		// 5, and window 5 stays free.
		w->blocksBefore = fNextId;
		w->modalSerial = ++fModalShows;
	}
	if (visible) {
		// Moved first even if blocked, so that it ends up right behind its blocker: showing 3 over
		// 2, 1 while 2 blocks it gives 3, 2, 1, then 2, 3, 1.
		ToFront(id);
		// A window a modal one blocks shows behind it, never active.
		const int32 modal = ModalBlocking(id);
		Raise(modal != 0 ? modal : id, changed);
	} else if (fActive == id) {
		// The window is already marked hidden, so ActivateNext passes over it; if none qualifies,
		// 0 stays active.
		MakeActive(0, changed);
		ActivateNext(changed);
	}
	return true;
}

void DisplayServerWindowStack::Activate(int32 id, std::vector<int32>* changed)
{
	const DisplayServerWindow* w = Find(id);
	if (w == nullptr || !w->visible)
		return;
	// A blocked window cannot take over: its modal window comes forward.
	const int32 modal = ModalBlocking(id);
	Raise(modal != 0 ? modal : id, changed);
}

void DisplayServerWindowStack::ToFront(int32 id)
{
	fOrder.erase(std::remove(fOrder.begin(), fOrder.end(), id), fOrder.end());
	fOrder.insert(fOrder.begin(), id);
}

void DisplayServerWindowStack::Raise(int32 id, std::vector<int32>* changed)
{
	ToFront(id);
	MakeActive(id, changed);
	// Even when it was active already: the desktop may have put another
	// window in front, and the backend brings this one back.
	if (std::find(changed->begin(), changed->end(), id) == changed->end())
		changed->push_back(id);
}

void DisplayServerWindowStack::ActivateNext(std::vector<int32>* changed)
{
	// The frontmost window that may take input takes over, as on a desktop.
	for (int32 other : fOrder) {
		// The unchecked Find relies on fOrder holding only ids that have a record.
		if (Find(other)->visible && ModalBlocking(other) == 0) {
			MakeActive(other, changed);
			return;
		}
	}
}

void DisplayServerWindowStack::MakeActive(int32 id, std::vector<int32>* changed)
{
	// An active window that lost the desktop's focus passes this test and is told again that it is
	// active; old is then null, so nothing is deactivated.
	if (fActive == id && (fFocused || id == 0))
		return;
	DisplayServerEvent event;
	event.kind = DisplayServerEvent::ACTIVATED;
	event.when = system_time();
	DisplayServerWindow* old = fActive != id ? Find(fActive) : nullptr;
	if (old != nullptr) {
		// A program without the desktop's focus told it already.
		if (fFocused) {
			event.active = false;
			Send(*old, event);
		}
		changed->push_back(old->id);
	}
	fActive = id;
	// Ids start at 1, so id 0 finds no record and only clears the active window.
	if (DisplayServerWindow* w = Find(id)) {
		fFocused = true;
		event.active = true;
		Send(*w, event);
		changed->push_back(id);
	}
}

void DisplayServerWindowStack::DesktopFocusLeft()
{
	if (!fFocused)
		return;
	// fActive is kept, so Active() still names the window and MakeActive can give it the focus
	// back.
	fFocused = false;
	if (DisplayServerWindow* w = Find(fActive)) {
		DisplayServerEvent event;
		event.kind = DisplayServerEvent::ACTIVATED;
		event.when = system_time();
		event.active = false;
		Send(*w, event);
	}
}

bool DisplayServerWindowStack::Blocks(const DisplayServerWindow& modal, const DisplayServerWindow& w)
{
	if (!modal.visible || !modal.modal || modal.id == w.id || w.id >= modal.blocksBefore)
		return false;
	// Of two shown modal windows, the later one blocks the earlier.
	return !(w.visible && w.modal && w.modalSerial > modal.modalSerial);
}

int32 DisplayServerWindowStack::ModalBlocking(int32 id) const
{
	const DisplayServerWindow* w = Find(id);
	if (w == nullptr)
		return 0;
	// The blocker that nothing blocks in turn: the one that takes input.
	int32 found = 0;
	// Windows 1, 2 and 3, the last two modal and shown in that order: both block 1, 3 has the
	// higher serial, nothing blocks 3, so 3 is returned. The step limit ends the walk whatever the
	// records hold.
	for (size_t steps = 0; steps <= fWindows.size(); steps++) {
		const DisplayServerWindow* blocker = nullptr;
		for (const auto& [otherId, other] : fWindows) {
			if (Blocks(other, *w) && (blocker == nullptr || other.modalSerial > blocker->modalSerial))
				blocker = &other;
		}
		if (blocker == nullptr)
			break;
		found = blocker->id;
		w = blocker;
	}
	return found;
}

void DisplayServerWindowStack::ForEachFrontToBack(const std::function<void(DisplayServerWindow&)>& f)
{
	// The loop walks fOrder itself, so f must not add, remove or raise windows.
	for (int32 id : fOrder)
		f(*Find(id));
}

void DisplayServerWindowStack::ForEachById(const std::function<void(DisplayServerWindow&)>& f)
{
	for (auto& [id, w] : fWindows)
		f(w);
}

void DisplayServerWindowStack::Send(DisplayServerWindow& window, const DisplayServerEvent& event)
{
	if (window.sink != nullptr)
		window.sink->DisplayEventArrived(event);
}
