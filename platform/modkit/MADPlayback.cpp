/*
 * Plays an attached music through libopenmpt, one fixed-size chunk for each call of
 * MADRenderChunk. A chunk carries sound only when a music is attached, the driver is started and
 * the music is set playing; otherwise it is silence. The control calls and the renderer take the
 * driver's lock, so a change of music, position or state falls between chunks. Volume and the
 * end-of-music flag are atomics in the driver.
 */
#include <modkit/MADKit.h>

#include <libopenmpt/libopenmpt.h>

#include <cmath>
#include <cstring>

MADErr MADAttachDriverToMusic(MADDriverRec* driver, MADMusic* music)
{
	if (driver == nullptr || music == nullptr || music->module == nullptr)
		return MADParametersErr;
	// A music held by another driver is refused rather than moved. Attaching it again to the same
	// driver is allowed and rewinds it.
	if (music->driver != nullptr && music->driver != driver)
		return MADParametersErr;
	std::lock_guard<std::mutex> lock(driver->lock);
	// The music being replaced loses its link back, so it can be attached to another driver later.
	if (driver->music != nullptr && driver->music != music)
		driver->music->driver = nullptr;
	openmpt_module_set_position_seconds(music->module, 0.0);
	music->driver = driver;
	driver->music = music;
	// The new music's gain is its own: the next chunk sets the volume on it.
	driver->appliedVolume = -1;
	return MADNoErr;
}

MADErr MADStartDriver(MADDriverRec* driver)
{
	if (driver == nullptr)
		return MADParametersErr;
	std::lock_guard<std::mutex> lock(driver->lock);
	driver->running = true;
	// An end flag left from an earlier run is cleared here; rendering only ever raises it.
	driver->musicEnd.store(false, std::memory_order_release);
	return MADNoErr;
}

MADErr MADStopDriver(MADDriverRec* driver)
{
	if (driver == nullptr)
		return MADParametersErr;
	std::lock_guard<std::mutex> lock(driver->lock);
	driver->running = false;
	return MADNoErr;
}

MADErr MADPlayMusic(MADDriverRec* driver)
{
	if (driver == nullptr)
		return MADParametersErr;
	std::lock_guard<std::mutex> lock(driver->lock);
	// Needs an attached music but not a started driver, so the two can be switched on in either
	// order.
	if (driver->music == nullptr)
		return MADParametersErr;
	driver->playing = true;
	return MADNoErr;
}

MADErr MADStopMusic(MADDriverRec* driver)
{
	if (driver == nullptr)
		return MADParametersErr;
	std::lock_guard<std::mutex> lock(driver->lock);
	driver->playing = false;
	return MADNoErr;
}

namespace {

// The master gain that scales every track by volume / 64.
void ApplyVolume(MADDriverRec* driver, int16 volume)
{
	// The gain is in hundredths of a decibel: 64 gives 0 and 32 gives about -602. Zero has no
	// logarithm, so the gain is left alone and MADRenderChunk blanks the chunk instead.
	if (volume > 0) {
		double gain = 2000.0 * std::log10(double(volume) / 64.0);
		openmpt_module_set_render_param(driver->music->module,
			OPENMPT_MODULE_RENDER_MASTERGAIN_MILLIBEL, int32_t(std::lround(gain)));
	}
	driver->appliedVolume = volume;
}

size_t ReadFrames(MADDriverRec* driver, int16* out, size_t frames)
{
	openmpt_module* module = driver->music->module;
	if (driver->channels == 1)
		return openmpt_module_read_mono(module, driver->rate, frames, out);
	return openmpt_module_read_interleaved_stereo(module, driver->rate, frames, out);
}

// Renders `frames` frames of 16-bit samples; at the end of the music it raises
// the end flag and goes on from the start.
void RenderMusic(MADDriverRec* driver, int16* out)
{
	size_t done = 0;
	int wraps = 0;
	// A read may give fewer frames than asked for, so reading goes on until the chunk is full. The
	// wrap count covers the whole chunk: a music so short that it ends twice within one chunk
	// leaves the rest silent.
	while (done < size_t(MADChunkFrames)) {
		size_t got = ReadFrames(driver, out + done * driver->channels, MADChunkFrames - done);
		if (got == 0) {
			driver->musicEnd.store(true, std::memory_order_release);
			openmpt_module_set_position_seconds(driver->music->module, 0.0);
			// A music that renders nothing even from its start stays silent.
			if (++wraps > 1)
				break;
		}
		done += got;
	}
	memset(out + done * driver->channels, 0, (MADChunkFrames - done) * driver->channels * 2);
}

}  // namespace

MADErr MADRenderChunk(void* destination, MADDriverRec* driver)
{
	if (destination == nullptr || driver == nullptr)
		return MADParametersErr;
	std::lock_guard<std::mutex> lock(driver->lock);
	// The volume is clamped to 0..64 before it is compared, so the -1 set on attaching never
	// matches and the first sounding chunk sets the gain.
	int16 volume = driver->globalVolume.load(std::memory_order_relaxed);
	volume = volume < 0 ? 0 : volume > 64 ? 64
										  : volume;
	bool sounding = driver->running && driver->playing && driver->music != nullptr;
	// The music is not read here, so its position stands still while stopped.
	if (!sounding) {
		memset(destination, 0, size_t(driver->chunkSize));
		return MADNoErr;
	}
	if (volume != driver->appliedVolume)
		ApplyVolume(driver, volume);
	if (driver->outputBits == 16) {
		RenderMusic(driver, static_cast<int16*>(destination));
	} else {
		// Sized for stereo; mono fills only the first half.
		int16 wide[MADChunkFrames * 2];
		RenderMusic(driver, wide);
		int8* narrow = static_cast<int8*>(destination);
		// Keeps the high byte of each sample: 0x1234 becomes 0x12.
		for (int32 i = 0; i < MADChunkFrames * driver->channels; i++)
			narrow[i] = int8(wide[i] >> 8);
	}
	// Blanked after rendering, not instead of it, so a muted music still moves on and can reach
	// its end.
	if (volume == 0)
		memset(destination, 0, size_t(driver->chunkSize));
	return MADNoErr;
}

// Times are in sixtieths of a second, rounded: 2.5 seconds gives 150. Without a music both results
// are 0 and the call returns an error.
MADErr MADGetMusicStatus(MADDriverRec* driver, int32* fullTime, int32* currentTime)
{
	if (driver == nullptr || fullTime == nullptr || currentTime == nullptr)
		return MADParametersErr;
	std::lock_guard<std::mutex> lock(driver->lock);
	*fullTime = 0;
	*currentTime = 0;
	if (driver->music == nullptr)
		return MADParametersErr;
	*fullTime = int32(std::lround(driver->music->durationSeconds * 60.0));
	*currentTime = int32(std::lround(
		openmpt_module_get_position_seconds(driver->music->module) * 60.0));
	return MADNoErr;
}

MADErr MADSetMusicStatus(MADDriverRec* driver, int32 minimum, int32 maximum, int32 current)
{
	if (driver == nullptr || maximum <= minimum)
		return MADParametersErr;
	std::lock_guard<std::mutex> lock(driver->lock);
	if (driver->music == nullptr)
		return MADParametersErr;
	current = current < minimum ? minimum : current > maximum ? maximum
															  : current;
	// The range is the caller's own scale, not a time: with 0 to 200, a current of 50 gives 0.25
	// and seeks to a quarter of the duration. The check at the top keeps the divisor from being
	// zero.
	double share = double(current - minimum) / double(maximum - minimum);
	openmpt_module_set_position_seconds(driver->music->module,
		share * driver->music->durationSeconds);
	return MADNoErr;
}
