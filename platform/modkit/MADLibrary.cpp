/*
 * Makes and frees the library handle and the drivers used for playback. MADCreateDriver checks the
 * settings, then stores them with the channel count, whole-number rate and chunk size that
 * rendering works from. MADReleaseDriver unlinks the attached music before freeing the driver, so
 * that music stays valid and can be attached elsewhere.
 */
#include <modkit/MADKit.h>

#include <new>

// The library holds nothing but the importers, which are built in.
struct MADLibrary {
	bool flag = false;
};

MADErr MADInitLibrary(const char*, bool flag, MADLibrary** library)
{
	if (library == nullptr)
		return MADParametersErr;
	*library = new (std::nothrow) MADLibrary();
	if (*library == nullptr)
		return MADNeedMemory;
	(*library)->flag = flag;
	return MADNoErr;
}

MADErr MADReleaseLibrary(MADLibrary* library)
{
	if (library == nullptr)
		return MADParametersErr;
	delete library;
	return MADNoErr;
}

namespace {

constexpr uint32 kLowestRate = 364616540;  // about 5563.6 Hz in 16.16
// 48000 in 16.16 is 3145728000, which fits an unsigned 32-bit value but not a signed one.
constexpr uint32 kHighestRate = 48000u << 16;

bool KnownDriverMode(int16 mode)
{
	switch (mode) {
		case 1:
		case 2:
		case 3:
		case 4:
		case 7:
		case 8:
		case 9:
		case 10:
			return true;
		default:
			return false;
	}
}

bool ValidSettings(const MADDriverSettings& s)
{
	// Clearing the low bit rounds an odd count down: 5 counts as 4, 33 passes as 32, and 1 becomes
	// 0 and is refused.
	int16 tracks = s.numChn & ~1;
	if (tracks < 2 || tracks > 32)
		return false;
	if (s.outPutBits != 8 && s.outPutBits != 16)
		return false;
	if (s.outPutRate < kLowestRate || s.outPutRate > kHighestRate)
		return false;
	if (s.outPutMode < MADMonoOutput || s.outPutMode > MADWideOutput)
		return false;
	if (!KnownDriverMode(s.driverMode))
		return false;
	// Delay and reverb values are checked only when their switch is on.
	if (s.microDelayOn && (s.microDelaySize < 0 || s.microDelaySize > 1000))
		return false;
	if (s.reverbOn && (s.reverbSize < 25 || s.reverbSize > 1000 || s.reverbStrength < 0 || s.reverbStrength > 70))
		return false;
	return true;
}

}  // namespace

MADErr MADCreateDriver(const MADDriverSettings* settings, MADLibrary* library,
	MADDriverRec** driver)
{
	if (settings == nullptr || library == nullptr || driver == nullptr)
		return MADParametersErr;
	*driver = nullptr;
	if (!ValidSettings(*settings))
		return MADParametersErr;
	MADDriverRec* made = new (std::nothrow) MADDriverRec();
	if (made == nullptr)
		return MADNeedMemory;
	made->settings = *settings;
	made->settings.numChn = settings->numChn & ~1;
	made->outputBits = settings->outPutBits;
	made->rate = int32(settings->outPutRate >> 16);
	made->channels = settings->outPutMode == MADMonoOutput ? 1 : 2;
	// In bytes: 16-bit stereo takes 2 * 2 = 4 for each frame, 8-bit mono takes 1.
	made->chunkSize = MADChunkFrames * made->channels * (made->outputBits / 8);
	*driver = made;
	return MADNoErr;
}

MADErr MADReleaseDriver(MADDriverRec* driver)
{
	if (driver == nullptr)
		return MADParametersErr;
	{
		// The inner block unlocks the mutex before the delete, since the mutex is part of the
		// driver.
		std::lock_guard<std::mutex> lock(driver->lock);
		if (driver->music != nullptr)
			driver->music->driver = nullptr;
		driver->music = nullptr;
	}
	delete driver;
	return MADNoErr;
}
