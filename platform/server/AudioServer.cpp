/*
 * Fills the output's buffers by running a chain of stream hooks over them, and lets the output
 * rest after a long silence. RunChain, called by the output or through Pull, cuts the buffer into
 * pieces, and RunPiece holds fChainLock while the hooks run. Hooks that leave during a pass are
 * only marked, then removed at its end, and their exit hooks run once the lock is free. When both
 * locks are needed, fChainLock is taken before fRestLock; Wake takes only the second, so a hook
 * may call it.
 */
#include <server/AudioServer.h>

#include <server/headless/HeadlessAudio.h>
#include <server/sdl/SdlAudio.h>

#include <cstdlib>
#include <cstring>

namespace {

std::unique_ptr<AudioServerOutput> OutputFromEnvironment()
{
	// Checked first, so "none" wins over whatever PLATFORM_BACKEND says.
	const char* audio = getenv("PLATFORM_AUDIO");
	if (audio != nullptr && strcmp(audio, "none") == 0)
		return std::make_unique<HeadlessAudio>(false);
	const char* backend = getenv("PLATFORM_BACKEND");
	if (backend != nullptr && strcmp(backend, "headless") == 0)
		return std::make_unique<HeadlessAudio>(true);
	return std::make_unique<SdlAudio>();
}

std::atomic<AudioServer*> sReplacement{nullptr};

// Passes are whole frames, so four bytes at a time.
bool IsSilent(const char* buffer, size_t bytes)
{
	// Any bit set in any frame survives the OR, so the result is zero only if every frame is.
	uint32 any = 0;
	for (size_t i = 0; i + 4 <= bytes; i += 4) {
		uint32 frame;
		memcpy(&frame, buffer + i, 4);
		any |= frame;
	}
	return any == 0;
}

}  // namespace

AudioServer* AudioServer::Default()
{
	if (AudioServer* replaced = sReplacement.load(std::memory_order_acquire))
		return replaced;
	// Built on the first call that finds no replacement, so a server set beforehand keeps the real
	// device from being opened.
	static AudioServer sServer(OutputFromEnvironment());
	return &sServer;
}

AudioServer* AudioServer::SetDefault(AudioServer* server)
{
	// The pointer is not owned. Passing null makes Default fall back to its own server.
	return sReplacement.exchange(server, std::memory_order_acq_rel);
}

AudioServer::AudioServer(std::unique_ptr<AudioServerOutput> output)
	: fOutput(std::move(output))
{
	size_t obtained = 0;
	if (fOutput && fOutput->Open(this, fRate, kDefaultBufferBytes, &obtained) == B_OK) {
		fOpen = true;
		fBufferBytes = obtained;
	}
}

AudioServer::~AudioServer()
{
	if (fOpen)
		fOutput->Close();
}

status_t AudioServer::SetSamplingRate(int32 rate)
{
	if (!fOpen)
		return B_ERROR;
	if (rate < 8000 || rate > 48000)
		return B_BAD_VALUE;
	if (rate == fRate)
		return B_OK;
	// The device is closed before it is opened at the new rate. If the old rate then fails as
	// well, fOpen turns false and later calls return B_ERROR.
	fOutput->Close();
	size_t obtained = 0;
	status_t result = B_ERROR;
	if (fOutput->Open(this, rate, kDefaultBufferBytes, &obtained) == B_OK) {
		fRate = rate;
		fBufferBytes = obtained;
		result = B_OK;
	} else {
		// The device refused the new rate: go back to the one that worked.
		fOpen = fOutput->Open(this, fRate, kDefaultBufferBytes, &obtained) == B_OK;
	}
	// A device opened again is awake, whatever the server decided before.
	Wake();
	return result;
}

AudioServer::SubscriberId AudioServer::NewSubscriberId()
{
	return fNextId.fetch_add(1, std::memory_order_relaxed);
}

int32 AudioServer::IndexOf(SubscriberId id) const
{
	for (int32 i = 0; i < fCount; i++) {
		if (fChain[i].id == id)
			return i;
	}
	return -1;
}

// With no neighbour, the hook goes to the front or the end of the chain. In a chain A, B, entering
// before B gives place 1 and after B place 2. It locks fChainLock, which a pass holds, so a stream
// hook must not call it.
status_t AudioServer::Enter(const Hook& hook, SubscriberId neighbour, bool before)
{
	if (hook.stream == nullptr || hook.id == kNoSubscriber)
		return B_BAD_VALUE;
	std::lock_guard<std::mutex> lock(fChainLock);
	if (IndexOf(hook.id) >= 0)
		return B_BUSY;
	if (fCount == kMaxSubscribers)
		return B_NO_MEMORY;
	int32 at = before ? 0 : fCount;
	if (neighbour != kNoSubscriber) {
		int32 index = IndexOf(neighbour);
		if (index < 0)
			return B_BAD_VALUE;
		at = before ? index : index + 1;
	}
	// Shifts from the end down, so no entry is overwritten before it is copied. The leaving marks
	// move along with their hooks.
	for (int32 i = fCount; i > at; i--) {
		fChain[i] = fChain[i - 1];
		fLeaving[i] = fLeaving[i - 1];
	}
	fChain[at] = hook;
	fLeaving[at] = false;
	fCount++;
	return B_OK;
}

void AudioServer::RemoveAt(int32 index)
{
	for (int32 i = index; i + 1 < fCount; i++) {
		fChain[i] = fChain[i + 1];
		fLeaving[i] = fLeaving[i + 1];
	}
	fCount--;
	fChain[fCount] = Hook();
	fLeaving[fCount] = false;
}

status_t AudioServer::Exit(SubscriberId id)
{
	// This thread already holds fChainLock through RunPiece, and locking it again would deadlock.
	// The chain must also keep its order while the pass walks it, so the hook is only marked.
	if (fPassThread.load(std::memory_order_acquire) == std::this_thread::get_id()) {
		// A hook leaving from inside the pass: the pass drops it when it ends.
		int32 index = IndexOf(id);
		if (index < 0)
			return B_BAD_VALUE;
		fLeaving[index] = true;
		return B_OK;
	}
	Hook gone;
	{
		std::lock_guard<std::mutex> lock(fChainLock);
		int32 index = IndexOf(id);
		if (index < 0)
			return B_BAD_VALUE;
		gone = fChain[index];
		RemoveAt(index);
	}
	// Called without the lock, so the exit hook may itself enter or remove subscribers.
	if (gone.exit != nullptr)
		gone.exit(gone.userData, B_OK);
	return B_OK;
}

bool AudioServer::IsEntered(SubscriberId id) const
{
	std::lock_guard<std::mutex> lock(fChainLock);
	return IndexOf(id) >= 0;
}

int32 AudioServer::GetChain(SubscriberId* ids, int32 capacity) const
{
	std::lock_guard<std::mutex> lock(fChainLock);
	int32 count = 0;
	for (; count < fCount && count < capacity; count++)
		ids[count] = fChain[count].id;
	return count;
}

void AudioServer::Wake()
{
	std::lock_guard<std::mutex> lock(fRestLock);
	// Counted even when the output is awake, because NoteSilence starts its count again when it
	// sees a new number.
	fWakes.fetch_add(1, std::memory_order_relaxed);
	if (fResting) {
		fResting = false;
		fOutput->Resume();
	}
}

bool AudioServer::IsResting() const
{
	std::lock_guard<std::mutex> lock(fRestLock);
	return fResting;
}

// Under the rest lock, so a Wake either came first (and the count shows it)
// or comes after and resumes the output.
void AudioServer::RestUnlessWoken(uint64 wakes)
{
	std::lock_guard<std::mutex> lock(fRestLock);
	if (fResting || fWakes.load(std::memory_order_relaxed) != wakes)
		return;
	fResting = true;
	fOutput->Rest();
}

void AudioServer::NoteSilence(const char* buffer, size_t bytes)
{
	uint64 wakes = fWakes.load(std::memory_order_relaxed);
	// Sound, or a Wake since the silence began, sets the count back to zero. Otherwise it grows to
	// 352800 bytes: with buffers of 4096 that is the 87th silent pass in a row.
	if (wakes != fSilenceWakes || !IsSilent(buffer, bytes)) {
		fSilenceWakes = wakes;
		fSilentBytes = 0;
		return;
	}
	fSilentBytes += bytes;
	if (fSilentBytes >= kRestAfterBytes)
		RestUnlessWoken(wakes);
}

void AudioServer::RunChain(char* buffer, size_t bytes)
{
	if (IsResting()) {
		memset(buffer, 0, bytes);
		return;
	}
	while (bytes > 0) {
		// With a limit of 16384, a buffer of 40000 bytes runs as 16384, 16384 and 7232. The lock
		// is released between pieces, so the chain can change there.
		size_t piece = bytes < kMaxBufferBytes ? bytes : kMaxBufferBytes;
		RunPiece(buffer, piece);
		buffer += piece;
		bytes -= piece;
	}
}

void AudioServer::RunPiece(char* buffer, size_t bytes)
{
	std::array<Hook, kMaxSubscribers> gone;
	int32 goneCount = 0;
	{
		std::lock_guard<std::mutex> lock(fChainLock);
		fPassThread.store(std::this_thread::get_id(), std::memory_order_release);
		memset(buffer, 0, bytes);
		for (int32 i = 0; i < fCount; i++) {
			// A hook that returns false leaves after this pass, but what it wrote stays in the
			// buffer. One marked by an earlier hook is skipped at once.
			if (!fLeaving[i] && !fChain[i].stream(fChain[i].userData, buffer, bytes, nullptr))
				fLeaving[i] = true;
		}
		// Going backwards keeps the lower indexes valid as entries are removed. It fills the list
		// in reverse, so the loop below also runs backwards to call the exit hooks in chain order.
		for (int32 i = fCount - 1; i >= 0; i--) {
			if (fLeaving[i]) {
				gone[goneCount++] = fChain[i];
				RemoveAt(i);
			}
		}
		NoteSilence(buffer, bytes);
		// Cleared before the lock is released, so a call to Exit from an exit hook takes the
		// normal, locking path.
		fPassThread.store(std::thread::id(), std::memory_order_release);
	}
	for (int32 i = goneCount - 1; i >= 0; i--) {
		if (gone[i].exit != nullptr)
			gone[i].exit(gone[i].userData, B_OK);
	}
}

status_t AudioServer::Pull(void* buffer, size_t bytes)
{
	if (!fOpen || !fOutput->IsPulled())
		return B_NOT_ALLOWED;
	if (buffer == nullptr || bytes % kFrameBytes != 0)
		return B_BAD_VALUE;
	RunChain(static_cast<char*>(buffer), bytes);
	return B_OK;
}
