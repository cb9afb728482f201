#ifndef PLATFORM_SERVER_AUDIOSERVER_H
#define PLATFORM_SERVER_AUDIOSERVER_H

#include <support/SupportDefs.h>
#include <server/AudioServerOutput.h>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

// The process's one audio output: 44100 Hz, signed 16-bit interleaved stereo.
// For every buffer it zeroes the buffer and runs each entered stream hook in
// chain order, on the output's audio thread (or on the caller's thread when a
// headless test pulls a buffer).
// Once the chain has given two seconds of silence with nobody calling Wake,
// the output rests: no pass runs and the device is let go, so a program
// that makes no sound costs nothing. Wake starts it again; a hook's state
// waits meanwhile, so a sound asked for while it rests plays whole.
class AudioServer {
public:
	static constexpr int32 kDefaultRate = 44100;
	static constexpr size_t kFrameBytes = 4;
	static constexpr size_t kDefaultBufferBytes = 4096;
	static constexpr size_t kMaxBufferBytes = 16384;
	static constexpr int32 kMaxSubscribers = 32;
	// Two seconds at the default rate.
	static constexpr size_t kRestAfterBytes = size_t(kDefaultRate) * kFrameBytes * 2;

	// The media kit's subscriber ids and stream hooks, spelt out here: the
	// media kit is built on this server, not the other way round.
	typedef int32 SubscriberId;
	typedef bool (*StreamHook)(void* userData, char* buffer, size_t count, void* header);
	typedef status_t (*ExitHook)(void* userData, status_t error);
	static constexpr SubscriberId kNoSubscriber = -1;

	struct Hook {
		SubscriberId id = kNoSubscriber;
		StreamHook stream = nullptr;
		ExitHook exit = nullptr;
		void* userData = nullptr;
		bool background = false;
	};

	// The output chosen by PLATFORM_BACKEND: "headless" pulls, anything else
	// opens the real device; PLATFORM_AUDIO=none gives a server without output.
	static AudioServer* Default();
	// Replaces the process's server (tests); returns the one used before.
	static AudioServer* SetDefault(AudioServer* server);

	explicit AudioServer(std::unique_ptr<AudioServerOutput> output);
	~AudioServer();

	AudioServer(const AudioServer&) = delete;
	AudioServer& operator=(const AudioServer&) = delete;

	bool HasOutput() const { return fOpen; }
	int32 SamplingRate() const { return fRate; }
	status_t SetSamplingRate(int32 rate);
	size_t BufferSize() const { return fBufferBytes; }

	SubscriberId NewSubscriberId();
	status_t Enter(const Hook& hook, SubscriberId neighbour, bool before);
	status_t Exit(SubscriberId id);
	bool IsEntered(SubscriberId id) const;
	// Chain order of the entered subscribers, for inspection.
	int32 GetChain(SubscriberId* ids, int32 capacity) const;

	// A subscriber has sound to give: a resting output starts again, and a
	// running one plays kRestAfterBytes more before it may rest. Any thread,
	// a hook during its pass included: a hook that keeps time through silence
	// (music) calls it every pass.
	void Wake();
	bool IsResting() const;

	// One pass over `bytes` bytes (cut into pieces of at most kMaxBufferBytes);
	// silence without running the chain while the output rests.
	void RunChain(char* buffer, size_t bytes);
	// Runs the chain into `buffer` on the calling thread; pulled outputs only.
	status_t Pull(void* buffer, size_t bytes);

private:
	int32 IndexOf(SubscriberId id) const;
	void RunPiece(char* buffer, size_t bytes);
	void RemoveAt(int32 index);
	// Counts the silence of a pass just run; under fChainLock.
	void NoteSilence(const char* buffer, size_t bytes);
	void RestUnlessWoken(uint64 wakes);

	std::unique_ptr<AudioServerOutput> fOutput;
	bool fOpen = false;
	int32 fRate = kDefaultRate;
	size_t fBufferBytes = kDefaultBufferBytes;

	// Held for a whole pass, so a hook never runs after Exit returns.
	mutable std::mutex fChainLock;
	std::array<Hook, kMaxSubscribers> fChain{};
	std::array<bool, kMaxSubscribers> fLeaving{};
	int32 fCount = 0;
	std::atomic<std::thread::id> fPassThread{};
	std::atomic<SubscriberId> fNextId{1};

	// Wake and the rest decision take it, so the last word always reaches the output.
	mutable std::mutex fRestLock;
	bool fResting = false;	// under fRestLock
	std::atomic<uint64> fWakes{0};
	// Under fChainLock: the count of wakes when the silence began, and its length.
	uint64 fSilenceWakes = 0;
	size_t fSilentBytes = 0;
};

#endif
