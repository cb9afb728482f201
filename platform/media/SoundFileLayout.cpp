/*
 * Finds where the samples of an AIFF, AIFC or WAV file start, how they are stored and how many
 * whole frames are there. ReadSoundFileLayout picks a reader from the first twelve bytes, and that
 * reader hands WalkChunks a lambda which collects fields from the chunks it knows. Chunk sizes and
 * offsets are cut to the bytes at hand, and the shape is checked before anything is divided by the
 * frame size. The format field is set last, once a header has passed every check.
 */
#include <media/SoundFileLayout.h>

#include <media/SoundFile.h>

#include <cmath>
#include <cstring>
#include <unistd.h>

namespace {

// Together these two limits keep a frame within 8 channels of 4 bytes, 32 bytes in all.
constexpr int32 kMaxChannels = 8;
constexpr int32 kMaxBits = 32;
constexpr int32 kMaxRate = 768000;

uint16 Big16(const uint8* p) { return uint16(p[0] << 8 | p[1]); }
// Each byte is widened before its shift, since a top byte of 0x80 or more shifted by 24 would not
// fit an int.
uint32 Big32(const uint8* p) { return uint32(p[0]) << 24 | uint32(p[1]) << 16 | uint32(p[2]) << 8 | p[3]; }
uint16 Little16(const uint8* p) { return uint16(p[1] << 8 | p[0]); }
uint32 Little32(const uint8* p) { return uint32(p[3]) << 24 | uint32(p[2]) << 16 | uint32(p[1]) << 8 | p[0]; }

bool ReadAt(int fd, off_t offset, void* buffer, size_t size)
{
	// A short read counts as failure, and pread leaves the descriptor's own position alone.
	return pread(fd, buffer, size, offset) == static_cast<ssize_t>(size);
}

// The 80-bit extended float of an AIFF rate; 0 for anything that is no sane rate.
int32 ExtendedRate(const uint8* p)
{
	// The mantissa is read as a 64-bit integer, so 63 comes off besides the bias. For 44100 the
	// stored exponent is 16398, giving -48, and the mantissa 0xAC44 << 48 scales back to 44100.
	int exponent = ((p[0] & 0x7F) << 8 | p[1]) - 16383 - 63;
	uint64 mantissa = 0;
	for (int i = 0; i < 8; i++)
		mantissa = mantissa << 8 | p[2 + i];
	if ((p[0] & 0x80) != 0 || mantissa == 0 || exponent > 0 || exponent < -64)
		return 0;
	double rate = std::ldexp(static_cast<double>(mantissa), exponent);
	if (rate < 1.0 || rate > kMaxRate)
		return 0;
	return static_cast<int32>(std::lround(rate));
}

bool SaneShape(int32 channels, int32 bits, int32 rate)
{
	return channels >= 1 && channels <= kMaxChannels && bits >= 1 && bits <= kMaxBits
		&& rate >= 1 && rate <= kMaxRate;
}

// Frames that both the header promises and the file really holds.
off_t FramesPresent(off_t promised, off_t dataBytes, int32 frameSize)
{
	// Division drops a partial last frame: 1003 bytes of 4-byte frames give 250, even if the
	// header promises 300.
	off_t present = dataBytes / frameSize;
	return promised < present ? promised : present;
}

struct Chunk {
	uint8 id[4];
	off_t data;
	off_t size;
};

// Walks the chunks between `start` and `end`; false when a header cannot be read.
template <typename Visit>
bool WalkChunks(int fd, off_t start, off_t end, bool bigEndian, Visit visit)
{
	// Needs start and end as absolute file offsets; the loop condition keeps chunk.data from
	// passing end, so the clipped size is never negative.
	off_t at = start;
	while (at + 8 <= end) {
		uint8 header[8];
		if (!ReadAt(fd, at, header, sizeof(header)))
			return false;
		Chunk chunk;
		memcpy(chunk.id, header, 4);
		chunk.data = at + 8;
		chunk.size = bigEndian ? Big32(header + 4) : Little32(header + 4);
		if (chunk.size > end - chunk.data)
			chunk.size = end - chunk.data;
		// A visitor that stops early still yields true; the reason is in the caller's own status,
		// which must therefore be looked at first.
		if (!visit(chunk))
			return true;
		// Chunks are padded to even length: a 5-byte chunk is followed by one filler byte that its
		// size leaves out.
		at = chunk.data + chunk.size + (chunk.size & 1);
	}
	return true;
}

status_t ReadAiff(int fd, off_t end, bool compressed, SoundFileLayout* layout)
{
	bool haveCommon = false;
	bool haveData = false;
	uint32 promised = 0;
	int32 bits = 0;
	off_t dataBytes = 0;
	status_t status = B_OK;
	// Offset 12 skips the form header. COMM and SSND may come in either order, so the frame count
	// is worked out only after the walk.
	bool walked = WalkChunks(fd, 12, end, true, [&](const Chunk& chunk) {
		if (memcmp(chunk.id, "COMM", 4) == 0) {
			uint8 common[22] = {};
			// AIFC adds a four-byte compression code after the 18 bytes both kinds share.
			size_t wanted = compressed ? 22 : 18;
			if (chunk.size < off_t(wanted) || !ReadAt(fd, chunk.data, common, wanted)) {
				status = B_BAD_VALUE;
				return false;
			}
			layout->channels = Big16(common);
			promised = Big32(common + 2);
			bits = static_cast<int16>(Big16(common + 6));
			layout->rate = ExtendedRate(common + 8);
			layout->byteOrder = B_BIG_ENDIAN;
			if (compressed) {
				// "sowt" marks little-endian samples; "NONE" and "twos" keep the big-endian order,
				// and other codes end the walk with B_BAD_TYPE.
				if (memcmp(common + 18, "sowt", 4) == 0)
					layout->byteOrder = B_LITTLE_ENDIAN;
				else if (memcmp(common + 18, "NONE", 4) != 0 && memcmp(common + 18, "twos", 4) != 0)
					status = B_BAD_TYPE;
			}
			haveCommon = true;
		} else if (memcmp(chunk.id, "SSND", 4) == 0) {
			uint8 sound[8];
			if (chunk.size < 8 || !ReadAt(fd, chunk.data, sound, sizeof(sound))) {
				status = B_BAD_VALUE;
				return false;
			}
			// The samples start after two 32-bit fields plus this offset; one reaching past the
			// chunk is cut, leaving no data.
			off_t offset = Big32(sound);
			if (offset > chunk.size - 8)
				offset = chunk.size - 8;
			layout->dataOffset = chunk.data + 8 + offset;
			dataBytes = chunk.size - 8 - offset;
			haveData = true;
		}
		return status == B_OK;
	});
	if (status != B_OK)
		return status;
	if (!walked || !haveCommon || !haveData || !SaneShape(layout->channels, bits, layout->rate))
		return B_BAD_VALUE;
	// Samples take whole bytes, so 12 bits occupy 2.
	layout->sampleSize = (bits + 7) / 8;
	layout->frameCount = FramesPresent(promised, dataBytes, layout->channels * layout->sampleSize);
	layout->format = B_AIFF_FILE;
	return B_OK;
}

status_t ReadWave(int fd, off_t end, SoundFileLayout* layout)
{
	bool haveFormat = false;
	bool haveData = false;
	int32 bits = 0;
	int32 blockAlign = 0;
	off_t dataBytes = 0;
	status_t status = B_OK;
	bool walked = WalkChunks(fd, 12, end, false, [&](const Chunk& chunk) {
		if (memcmp(chunk.id, "fmt ", 4) == 0) {
			uint8 format[26] = {};
			// The 16 bytes are the plain PCM fields; 26 reach just far enough to include the start
			// of the GUID at offset 24.
			if (chunk.size < 16 || !ReadAt(fd, chunk.data, format, chunk.size >= 26 ? 26 : 16)) {
				status = B_BAD_VALUE;
				return false;
			}
			uint16 tag = Little16(format);
			// The extensible form names its encoding in the first bytes of a GUID.
			if (tag == 0xFFFE && chunk.size >= 26)
				tag = Little16(format + 24);
			if (tag != 1)
				status = B_BAD_TYPE;
			layout->channels = Little16(format + 2);
			uint32 rate = Little32(format + 4);
			// An oversized rate becomes 0 before the signed conversion, and SaneShape then refuses
			// it.
			layout->rate = rate <= uint32(kMaxRate) ? int32(rate) : 0;
			blockAlign = Little16(format + 12);
			bits = Little16(format + 14);
			haveFormat = true;
		} else if (memcmp(chunk.id, "data", 4) == 0) {
			layout->dataOffset = chunk.data;
			dataBytes = chunk.size;
			haveData = true;
		}
		return status == B_OK;
	});
	if (status != B_OK)
		return status;
	if (!walked || !haveFormat || !haveData || !SaneShape(layout->channels, bits, layout->rate))
		return B_BAD_VALUE;
	layout->sampleSize = (bits + 7) / 8;
	int32 frameSize = layout->channels * layout->sampleSize;
	// Samples padded to wider slots are refused: 24-bit stereo stored in 4-byte slots has a block
	// of 8, not 6.
	if (blockAlign != frameSize)
		return B_BAD_TYPE;
	layout->byteOrder = B_LITTLE_ENDIAN;
	// No frame count is taken from a WAV header, so a promise beyond what a 32-bit chunk size can
	// hold lets the data length decide.
	layout->frameCount = FramesPresent(off_t(1) << 40, dataBytes, frameSize);
	layout->format = B_WAVE_FILE;
	return B_OK;
}

}  // namespace

status_t ReadSoundFileLayout(int fd, off_t fileSize, SoundFileLayout* layout)
{
	*layout = SoundFileLayout();
	uint8 head[12];
	if (fileSize < off_t(sizeof(head)) || !ReadAt(fd, 0, head, sizeof(head)))
		return B_OK;
	status_t status = B_OK;
	if (memcmp(head, "FORM", 4) == 0 && (memcmp(head + 8, "AIFF", 4) == 0 || memcmp(head + 8, "AIFC", 4) == 0)) {
		// The form's size leaves out its first 8 bytes; the smaller of its end and the file's
		// bounds the walk.
		off_t end = 8 + off_t(Big32(head + 4));
		status = ReadAiff(fd, end < fileSize ? end : fileSize, head[11] == 'C', layout);
	} else if (memcmp(head, "RIFF", 4) == 0 && memcmp(head + 8, "WAVE", 4) == 0) {
		off_t end = 8 + off_t(Little32(head + 4));
		status = ReadWave(fd, end < fileSize ? end : fileSize, layout);
	}
	// The readers fill fields as they go, so a failure clears them all again.
	if (status != B_OK)
		*layout = SoundFileLayout();
	return status;
}
