// XM modules: unpacked pattern cells, one 16-bit delta-coded sample per
// instrument, a volume envelope that fades the note after a key-off.
#include "music/Module.h"

#include "sound/ByteSink.h"

#include <cmath>
#include <cstdio>

namespace {

const int kReferenceNote = 49;	// C-4
const uint8_t kKeyOffNote = 97;

bool CheckLimits(const Module& module, const std::string& path)
{
	if (module.channels.empty() || module.channels.size() > 32)
		return ModuleWriteFailure(path, "an XM has 1 to 32 channels");
	if (module.samples.size() > 128 || module.patterns.size() > 256)
		return ModuleWriteFailure(path, "too many instruments or patterns for an XM");
	if (module.order.empty() || module.order.size() > 256)
		return ModuleWriteFailure(path, "an XM plays 1 to 256 patterns");
	for (const ModulePattern& pattern : module.patterns) {
		if (pattern.rows < 1 || pattern.rows > 256)
			return ModuleWriteFailure(path, "XM patterns have 1 to 256 rows");
	}
	return true;
}

bool PutCell(ByteSink& sink, const ModuleCell& cell, bool firstRow, double pan,
	const std::string& path)
{
	uint8_t note = 0;
	if (cell.key == kKeyOff) {
		note = kKeyOffNote;
	} else if (cell.key != kNoKey) {
		int number = cell.key + kReferenceNote;
		if (number < 1 || number > 96)
			return ModuleWriteFailure(path, "a note lies outside the eight XM octaves");
		note = number;
	}
	sink.Byte(note);
	sink.Byte(cell.key == kKeyOff ? 0 : cell.instrument);
	sink.Byte(cell.volume >= 0 ? 0x10 + cell.volume : 0);
	// Every pattern sets its channels' panning, so any order position plays
	// with the same stereo picture.
	if (firstRow) {
		sink.Byte(8);
		sink.Byte(static_cast<uint8_t>(std::lround(127.5 + 127.5 * pan)));
	} else {
		sink.Byte(cell.vibrato != 0 ? 4 : 0);
		sink.Byte(cell.vibrato);
	}
	return true;
}

bool PutPattern(ByteSink& sink, const Module& module, int pattern, const std::string& path)
{
	sink.Little32(9);  // header length
	sink.Byte(0);	   // packing type
	sink.Little16(module.patterns[pattern].rows);
	const size_t sizeAt = sink.Size();
	sink.Little16(0);
	const size_t start = sink.Size();
	for (int row = 0; row < module.patterns[pattern].rows; row++) {
		for (size_t channel = 0; channel < module.channels.size(); channel++) {
			if (!PutCell(sink, module.Cell(pattern, row, channel), row == 0,
					module.channels[channel].pan, path))
				return false;
		}
	}
	if (sink.Size() - start > 0xffff)
		return ModuleWriteFailure(path, "an XM pattern is too large");
	sink.PatchLittle16(sizeAt, sink.Size() - start);
	return true;
}

// The sample's rate as the note and finetune offsets from 8363 Hz at C-4.
void Tuning(uint32_t rate, int8_t& relativeNote, int8_t& finetune)
{
	double semitones = 12.0 * std::log2(rate / 8363.0);
	int whole = static_cast<int>(std::floor(semitones));
	int fine = static_cast<int>(std::lround((semitones - whole) * 128.0));
	if (fine >= 128) {
		whole++;
		fine -= 128;
	}
	if (fine >= 64) {
		whole++;
		fine -= 128;
	}
	relativeNote = whole;
	finetune = fine;
}

void PutInstrument(ByteSink& sink, const ModuleSample& sample)
{
	const size_t start = sink.Size();
	sink.Little32(263);
	sink.FixedText(sample.name, 22);
	sink.Byte(0);
	sink.Little16(1);  // one sample
	sink.Little32(40);
	sink.Zeros(96);	 // every note plays sample 0
	// Volume envelope: full while the key is held, down to 0 after a key-off.
	sink.Little16(0);
	sink.Little16(64);
	sink.Little16(sample.releaseTicks > 0 ? sample.releaseTicks : 1);
	sink.Little16(0);
	sink.Zeros(48 - 8);
	sink.Zeros(48);	 // no panning envelope
	sink.Byte(2);	 // volume points
	sink.Byte(0);
	sink.Byte(0);  // sustain at point 0
	sink.Byte(0);
	sink.Byte(0);
	sink.Byte(0);
	sink.Byte(0);
	sink.Byte(0);
	sink.Byte(1 | 2);  // envelope on, with sustain
	sink.Byte(0);
	sink.Zeros(4);	   // no auto-vibrato
	sink.Little16(0);  // no fadeout beyond the envelope
	sink.Zeros(263 - (sink.Size() - start));

	int8_t relativeNote = 0;
	int8_t finetune = 0;
	Tuning(sample.rate, relativeNote, finetune);
	sink.Little32(sample.frames.size() * 2);
	sink.Little32(sample.loopStart * 2);
	sink.Little32(sample.loopLength * 2);
	sink.Byte(sample.volume);
	sink.Byte(static_cast<uint8_t>(finetune));
	sink.Byte((sample.loopLength != 0 ? 1 : 0) | 0x10);	 // 16-bit
	sink.Byte(128);										 // centre; the channels pan
	sink.Byte(static_cast<uint8_t>(relativeNote));
	sink.Byte(0);
	sink.FixedText(sample.name, 22);

	int16_t previous = 0;
	for (int16_t frame : sample.frames) {
		sink.Little16(static_cast<uint16_t>(frame - previous));
		previous = frame;
	}
}

}  // namespace

bool WriteXmFile(const Module& module, const std::string& path)
{
	if (!CheckLimits(module, path))
		return false;
	ByteSink sink;
	sink.FixedText("Extended Module: ", 17);
	sink.FixedText(module.title, 20);
	sink.Byte(0x1A);
	sink.FixedText("mkcontent", 20);
	sink.Little16(0x0104);
	sink.Little32(276);
	sink.Little16(module.order.size());
	sink.Little16(0);  // restart position
	sink.Little16(module.channels.size());
	sink.Little16(module.patterns.size());
	sink.Little16(module.samples.size());
	sink.Little16(1);  // linear frequencies
	sink.Little16(module.speed);
	sink.Little16(module.tempo);
	for (size_t i = 0; i < 256; i++)
		sink.Byte(i < module.order.size() ? module.order[i] : 0);
	for (size_t p = 0; p < module.patterns.size(); p++) {
		if (!PutPattern(sink, module, p, path))
			return false;
	}
	for (const ModuleSample& sample : module.samples)
		PutInstrument(sink, sample);
	return sink.WriteTo(path);
}
