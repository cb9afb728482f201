#include <app/Clipboard.h>

#include <server/DisplayServer.h>
#include <support/Locker.h>
#include <support/TypeConstants.h>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace {

const char* kDesktopClipboard = "system";
const char* kTextType = "text/plain";

}  // namespace

// The clip every BClipboard of one name shares.
struct BClipboard::Store {
	BLocker lock{"clipboard"};
	BMessage data;
	uint32 count = 0;
	bool desktop = false;
	// The desktop text as last seen or set here: a different text on the
	// desktop means another program copied since.
	std::string desktopText;

	static Store* Named(const std::string& name)
	{
		static std::mutex registryLock;
		static std::map<std::string, std::unique_ptr<Store>> registry;
		std::lock_guard<std::mutex> guard(registryLock);
		std::unique_ptr<Store>& store = registry[name];
		if (!store) {
			store = std::make_unique<Store>();
			store->desktop = name == kDesktopClipboard;
		}
		return store.get();
	}

	// Takes what another program put on the desktop clipboard.
	void LoadFromDesktop()
	{
		std::string text;
		if (!desktop || !DisplayServer::IsRunning()
			|| !DisplayServer::Get().GetClipboardText(&text) || text == desktopText)
			return;
		desktopText = text;
		data.MakeEmpty();
		if (!text.empty())
			data.AddData(kTextType, B_MIME_TYPE, text.data(), ssize_t(text.size()));
		count++;
	}

	void SaveToDesktop()
	{
		if (!desktop || !DisplayServer::IsRunning())
			return;
		const void* bytes = nullptr;
		ssize_t length = 0;
		std::string text;
		if (data.FindData(kTextType, B_MIME_TYPE, &bytes, &length) == B_OK)
			text.assign(static_cast<const char*>(bytes), size_t(length));
		// The desktop's text ends at the first NUL, so compare what it keeps.
		text.resize(strnlen(text.c_str(), text.size()));
		if (DisplayServer::Get().SetClipboardText(text))
			desktopText = text;
	}
};

BClipboard::BClipboard(const char* name, bool)
	: fStore(name != nullptr && name[0] != '\0' ? Store::Named(name) : nullptr),
	  fName(name != nullptr ? name : "")
{
}

BClipboard::~BClipboard()
{
	// A clipboard destroyed while locked must not keep its clip locked.
	while (IsLocked() && fLocks > 0)
		Unlock();
}

const char* BClipboard::Name() const
{
	return fName.c_str();
}

bool BClipboard::Lock()
{
	if (fStore == nullptr || !fStore->lock.Lock())
		return false;
	// Each clipboard loads the clip when it starts holding it.
	if (++fLocks == 1) {
		fStore->LoadFromDesktop();
		fData = fStore->data;
		fLocalCount = fStore->count;
	}
	return true;
}

void BClipboard::Unlock()
{
	if (IsLocked() && fLocks > 0) {
		fLocks--;
		fStore->lock.Unlock();
	}
}

bool BClipboard::IsLocked() const
{
	return fStore != nullptr && fStore->lock.IsLocked();
}

status_t BClipboard::Clear()
{
	if (!IsLocked())
		return B_NOT_ALLOWED;
	fData.MakeEmpty();
	return B_OK;
}

status_t BClipboard::Commit()
{
	if (!IsLocked())
		return B_NOT_ALLOWED;
	fStore->data = fData;
	fStore->count++;
	fLocalCount = fStore->count;
	fStore->SaveToDesktop();
	return B_OK;
}

status_t BClipboard::Revert()
{
	if (!IsLocked())
		return B_NOT_ALLOWED;
	fData = fStore->data;
	fLocalCount = fStore->count;
	return B_OK;
}

BMessage* BClipboard::Data() const
{
	return IsLocked() ? &fData : nullptr;
}

uint32 BClipboard::LocalCount() const
{
	return fLocalCount;
}

uint32 BClipboard::SystemCount() const
{
	if (fStore == nullptr)
		return 0;
	// Reading the count alone needs the clip's lock, not a load.
	fStore->lock.Lock();
	uint32 count = fStore->count;
	fStore->lock.Unlock();
	return count;
}

namespace {

BClipboard sSystemClipboard(kDesktopClipboard);

}  // namespace

BClipboard* be_clipboard = &sSystemClipboard;
