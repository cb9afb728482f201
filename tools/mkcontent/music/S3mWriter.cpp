// S3M modules: 16-bit unsigned samples, packed 64-row patterns, data blocks
// placed on 16-byte boundaries and found through paragraph pointers.
#include "music/Module.h"

#include "sound/ByteSink.h"

#include <cmath>
#include <cstdio>

namespace {

const uint8_t kNoteCut = 254;
// S3M numbers its effects from A = 1, so H becomes 8.
const uint8_t kVibrato = 'H' - 'A' + 1;
const int kReferenceOctave = 4;

bool CheckLimits(const Module& module, const std::string& path)
{
	if (module.channels.empty() || module.channels.size() > 16)
		return ModuleWriteFailure(path, "an S3M here has 1 to 16 channels");
	if (module.samples.size() > 99 || module.patterns.size() > 100)
		return ModuleWriteFailure(path, "too many samples or patterns for an S3M");
	if (module.order.empty() || module.order.size() > 254)
		return ModuleWriteFailure(path, "an S3M plays 1 to 254 patterns");
	for (const ModulePattern& pattern : module.patterns) {
		// PutPattern loops over exactly 64 rows, so any other length has to be refused here.
		if (pattern.rows != 64)
			return ModuleWriteFailure(path, "S3M patterns have 64 rows");
	}
	return true;
}

// The octave goes in the high four bits and the semitone in the low four. Key 0 gives note 48 and
// byte 0x40; key 14 gives note 62, which is octave 5, semitone 2, byte 0x52. The key must lie in
// -48 to 47, which PutPattern checks first.
uint8_t
NoteByte(int16_t key)
{
	if (key == kKeyOff)
		return kNoteCut;
	int note = key + 12 * kReferenceOctave;
	return static_cast<uint8_t>((note / 12) << 4 | note % 12);
}

bool PutPattern(ByteSink& sink, const Module& module, int pattern, const std::string& path)
{
	const size_t start = sink.Size();
	sink.Little16(0);  // packed length, patched below
	for (int row = 0; row < 64; row++) {
		for (size_t channel = 0; channel < module.channels.size(); channel++) {
			const ModuleCell& cell = module.Cell(pattern, row, channel);
			// The low five bits hold the channel and the top three say which fields follow, so
			// fields must be written in the order note, volume, effect.
			uint8_t what = channel;
			if (cell.key != kNoKey)
				what |= 0x20;
			if (cell.volume >= 0)
				what |= 0x40;
			if (cell.vibrato != 0)
				what |= 0x80;
			// A cell without flags takes no bytes at all; the reader sees the channel as idle in
			// that row.
			if (what == channel)
				continue;
			if (cell.key != kNoKey && cell.key != kKeyOff
				&& (cell.key < -12 * kReferenceOctave || cell.key >= 12 * (8 - kReferenceOctave)))
				return ModuleWriteFailure(path, "a note lies outside the eight S3M octaves");
			sink.Byte(what);
			if (what & 0x20) {
				sink.Byte(NoteByte(cell.key));
				sink.Byte(cell.instrument);
			}
			if (what & 0x40)
				sink.Byte(cell.volume);
			if (what & 0x80) {
				sink.Byte(kVibrato);
				sink.Byte(cell.vibrato);
			}
		}
		// A zero byte ends the row, so an empty row costs one byte.
		sink.Byte(0);
	}
	// The length includes its own two bytes, because start was taken before them: 64 empty rows
	// give 66.
	sink.PatchLittle16(start, sink.Size() - start);
	return true;
}

// Writes exactly 80 bytes, the space WriteS3mFile reserves for each header. A field added or
// dropped here would run into the next block or shift the closing tag.
void PutInstrument(ByteSink& sink, const ModuleSample& sample, size_t dataAt)
{
	sink.Byte(1);  // a sampled instrument
	sink.FixedText("", 12);
	// dataAt must be a multiple of 16. The 24-bit paragraph is stored high byte first, then the
	// low 16 bits: offset 0x123450 is paragraph 0x12345, written as 0x01 and 0x2345.
	const uint32_t paragraph = dataAt / 16;
	sink.Byte(paragraph >> 16);
	sink.Little16(paragraph & 0xffff);
	sink.Little32(sample.frames.size());
	sink.Little32(sample.loopStart);
	// The loop end is one past the last looped frame: start 100 and length 50 give 150.
	sink.Little32(sample.loopStart + sample.loopLength);
	sink.Byte(sample.volume);
	sink.Byte(0);
	sink.Byte(0);									  // not packed
	sink.Byte((sample.loopLength != 0 ? 1 : 0) | 4);  // 16-bit
	sink.Little32(sample.rate);
	sink.Zeros(12);
	sink.FixedText(sample.name, 28);
	sink.FixedText("SCRS", 4);
}

}  // namespace

bool WriteS3mFile(const Module& module, const std::string& path)
{
	if (!CheckLimits(module, path))
		return false;
	// With three patterns in the order, four entries are written and the last is 255, the end
	// mark.
	const size_t orders = module.order.size() + (module.order.size() % 2);	// kept even
	ByteSink sink;
	sink.FixedText(module.title, 28);
	sink.Byte(0x1A);
	sink.Byte(16);	// module type
	sink.Zeros(2);
	sink.Little16(orders);
	sink.Little16(module.samples.size());
	sink.Little16(module.patterns.size());
	sink.Little16(0);		// flags
	sink.Little16(0x1320);	// made-with version
	sink.Little16(2);		// samples are unsigned
	sink.FixedText("SCRM", 4);
	sink.Byte(64);	// global volume
	sink.Byte(module.speed);
	sink.Byte(module.tempo);
	sink.Byte(0x80 | 48);  // stereo, master volume
	sink.Byte(16);		   // click removal
	sink.Byte(252);		   // read the pan table
	sink.Zeros(10);
	// The table has 32 slots whatever the channel count, with 255 for an unused one. Channel 3
	// gets 8 + 1 = 9.
	for (size_t channel = 0; channel < 32; channel++) {
		// Odd channels on the right half of the mixer, even on the left.
		sink.Byte(channel < module.channels.size() ? (channel % 2) * 8 + channel / 2 : 255);
	}
	for (size_t i = 0; i < orders; i++)
		sink.Byte(i < module.order.size() ? module.order[i] : 255);
	// Both pointer tables are reserved as zeros here and patched as each block finds its place.
	const size_t instrumentPointers = sink.Size();
	sink.Zeros(2 * module.samples.size());
	const size_t patternPointers = sink.Size();
	sink.Zeros(2 * module.patterns.size());
	for (size_t channel = 0; channel < 32; channel++) {
		double pan = channel < module.channels.size() ? module.channels[channel].pan : 0.0;
		// Bit 0x20 marks the pan value as valid. Pan -1 maps to 0, 0 to 8 (7.5 rounded up) and 1
		// to 15.
		sink.Byte(0x20 | static_cast<uint8_t>(std::lround(7.5 + 7.5 * pan)));
	}

	std::vector<size_t> instrumentAt;
	for (size_t i = 0; i < module.samples.size(); i++) {
		// Padding first makes the division by 16 exact; a paragraph pointer cannot express an
		// offset in between.
		sink.PadTo(16);
		instrumentAt.push_back(sink.Size());
		sink.PatchLittle16(instrumentPointers + 2 * i, sink.Size() / 16);
		sink.Zeros(80);	 // filled once the sample data has its place
	}
	for (size_t p = 0; p < module.patterns.size(); p++) {
		sink.PadTo(16);
		sink.PatchLittle16(patternPointers + 2 * p, sink.Size() / 16);
		if (!PutPattern(sink, module, p, path))
			return false;
	}
	// Only now is the data's offset known, so each header is built in its own sink and copied over
	// the 80 bytes reserved for it.
	for (size_t i = 0; i < module.samples.size(); i++) {
		sink.PadTo(16);
		ByteSink header;
		PutInstrument(header, module.samples[i], sink.Size());
		for (size_t b = 0; b < header.Size(); b++)
			sink.PatchByte(instrumentAt[i] + b, header.Bytes()[b]);
		// Adding 32768 turns signed frames into unsigned ones: -32768 becomes 0 and silence
		// becomes 32768.
		for (int16_t frame : module.samples[i].frames)
			sink.Little16(static_cast<uint16_t>(frame + 32768));
	}
	return sink.WriteTo(path);
}
