// Four-channel "M.K." modules: 31 samples, 64-row patterns, Amiga periods.
#include "music/Module.h"

#include "sound/ByteSink.h"

#include <cstdio>

namespace {

// Periods of finetune 0 from C-1 to B-3; the reference C (key 0) is C-2.
const uint16_t kPeriods[36] = {
	856,
	808,
	762,
	720,
	678,
	640,
	604,
	570,
	538,
	508,
	480,
	453,
	428,
	404,
	381,
	360,
	339,
	320,
	302,
	285,
	269,
	254,
	240,
	226,
	214,
	202,
	190,
	180,
	170,
	160,
	151,
	143,
	135,
	127,
	120,
	113,
};
// Key -12 is index 0 with period 856, key 0 is index 12 with 428, and key 23 is the last, index 35
// with 113.
const int kLowestKey = -12;

// Must pass before anything is laid out: the code below counts on 4 channels, 64 rows and a first
// entry in the order.
bool CheckLimits(const Module& module, const std::string& path)
{
	if (module.channels.size() != 4)
		return ModuleWriteFailure(path, "a MOD has exactly 4 channels");
	if (module.samples.size() > 31)
		return ModuleWriteFailure(path, "a MOD holds at most 31 samples");
	if (module.order.empty() || module.order.size() > 128)
		return ModuleWriteFailure(path, "a MOD plays 1 to 128 patterns");
	if (module.patterns.size() > 64)
		return ModuleWriteFailure(path, "a MOD holds at most 64 patterns");
	// Speed and tempo share effect F, and the player tells them apart by value: below 32 is a
	// speed, from 32 on a tempo.
	if (module.speed < 1 || module.speed > 31 || module.tempo < 32 || module.tempo > 255)
		return ModuleWriteFailure(path, "a MOD needs speed 1 to 31 and tempo 32 to 255");
	for (const ModulePattern& pattern : module.patterns) {
		if (pattern.rows != 64)
			return ModuleWriteFailure(path, "MOD patterns have 64 rows");
	}
	for (const ModuleSample& sample : module.samples) {
		// The header counts lengths in pairs of frames in 16 bits, so 65535 * 2 = 131070 is the
		// limit and odd lengths cannot be stated.
		if (sample.rate != 8363 || sample.frames.size() > 131070 || sample.frames.size() % 2)
			return ModuleWriteFailure(path, "sample '" + sample.name + "' must be an even length up to 131070 frames at 8363 Hz");
		if (sample.loopStart % 2 || sample.loopLength % 2)
			return ModuleWriteFailure(path, "sample '" + sample.name + "' needs an even loop");
	}
	return true;
}

void PutSampleHeader(ByteSink& sink, const ModuleSample* sample)
{
	sink.FixedText(sample != nullptr ? sample->name : "", 22);
	if (sample == nullptr) {
		// An unused slot still takes the full 30 bytes, 22 + 6 + 2, or all that follows would
		// shift.
		sink.Zeros(6);
		sink.Big16(1);
		return;
	}
	sink.Big16(sample->frames.size() / 2);
	sink.Byte(0);  // finetune
	sink.Byte(sample->volume);
	sink.Big16(sample->loopStart / 2);
	// A loop length of one pair is the format's way of saying that the sample does not loop.
	sink.Big16(sample->loopLength != 0 ? sample->loopLength / 2 : 1);
}

// Speed and tempo travel as commands in the first rows the song plays,
// in effect slots that no note needs; the format's defaults need none.
struct RowCommand {
	uint8_t effect = 0;
	uint8_t param = 0;
};

bool EffectBusy(const ModuleCell& cell)
{
	// Must name the same cases that PutCell puts ahead of a command, or a speed or tempo placed
	// here would be lost.
	return cell.key == kKeyOff || cell.volume >= 0 || cell.vibrato != 0;
}

// Commands for the 4 channels of each of the first rows of the opening pattern.
bool PlaceTiming(const Module& module, std::vector<RowCommand>& commands, const std::string& path)
{
	std::vector<RowCommand> pending;
	if (module.speed != 6)
		pending.push_back({0xF, static_cast<uint8_t>(module.speed)});
	if (module.tempo != 125)
		pending.push_back({0xF, static_cast<uint8_t>(module.tempo)});
	const int kSearchRows = 4;
	commands.assign(kSearchRows * 4, RowCommand());
	// Slots run channel by channel, then row by row: slot 5 is row 1, channel 1. Row 0 is often
	// partly taken, since ComposePattern writes key-offs there for resting tracks that are not
	// drums, so the search goes on for 16 slots.
	for (int slot = 0; slot < kSearchRows * 4 && !pending.empty(); slot++) {
		if (!EffectBusy(module.Cell(module.order[0], slot / 4, slot % 4))) {
			commands[slot] = pending.front();
			pending.erase(pending.begin());
		}
	}
	return pending.empty()
		|| ModuleWriteFailure(path, "no free effect for the song's speed and tempo in its first rows");
}

bool PutCell(ByteSink& sink, const ModuleCell& cell, RowCommand command, const std::string& path,
	const std::string& where)
{
	// Period 0 starts no note, which serves both empty cells and key-offs.
	uint16_t period = 0;
	if (cell.key != kNoKey && cell.key != kKeyOff) {
		int index = cell.key - kLowestKey;
		if (index < 0 || index >= 36)
			return ModuleWriteFailure(path, where + ": a note lies outside the three MOD octaves");
		period = kPeriods[index];
	}
	uint8_t effect = 0;
	uint8_t param = 0;
	// A cell has room for one effect, so a key-off beats a volume, a volume beats vibrato, and a
	// timing command comes last.
	if (cell.key == kKeyOff) {
		effect = 0xC;  // volume 0: the note stops
	} else if (cell.volume >= 0) {
		effect = 0xC;
		param = cell.volume;
	} else if (cell.vibrato != 0) {
		effect = 0x4;
		param = cell.vibrato;
	} else {
		effect = command.effect;
		param = command.param;
	}
	// The instrument number is split around the period: instrument 18 (0x12), period 428 (0x1AC)
	// and volume 40 become 0x11, 0xAC, 0x2C, 0x28.
	sink.Byte((cell.instrument & 0xf0) | (period >> 8));
	sink.Byte(period & 0xff);
	sink.Byte((cell.instrument & 0x0f) << 4 | effect);
	sink.Byte(param);
	return true;
}

}  // namespace

bool WriteModFile(const Module& module, const std::string& path)
{
	if (!CheckLimits(module, path))
		return false;
	ByteSink sink;
	sink.FixedText(module.title, 20);
	for (size_t i = 0; i < 31; i++)
		PutSampleHeader(sink, i < module.samples.size() ? &module.samples[i] : nullptr);
	sink.Byte(module.order.size());
	sink.Byte(127);
	// The order table has a fixed 128 entries; those past the song's length are filled with 0.
	for (size_t i = 0; i < 128; i++)
		sink.Byte(i < module.order.size() ? module.order[i] : 0);
	sink.FixedText("M.K.", 4);

	std::vector<RowCommand> timing;
	if (!PlaceTiming(module, timing, path))
		return false;
	for (size_t p = 0; p < module.patterns.size(); p++) {
		for (int row = 0; row < 64; row++) {
			for (int channel = 0; channel < 4; channel++) {
				const size_t slot = row * 4 + channel;
				// Timing belongs to the pattern played first, which need not be pattern 0.
				RowCommand command = p == module.order[0] && slot < timing.size()
					? timing[slot]
					: RowCommand();
				const std::string where = "pattern " + std::to_string(p) + " row "
					+ std::to_string(row) + " channel " + module.channels[channel].name;
				if (!PutCell(sink, module.Cell(p, row, channel), command, path, where))
					return false;
			}
		}
	}
	// Sample data follows the patterns in header order with nothing between, so a reader finds
	// each one by adding up the lengths.
	for (const ModuleSample& sample : module.samples) {
		for (int16_t frame : sample.frames)
			sink.Byte(static_cast<uint8_t>(EightBit(frame)));
	}
	// The bytes reach the path only here, so a note refused above leaves no half-written file.
	return sink.WriteTo(path);
}
