/*
 * Loads one big-endian animation sheet into the global table. The header is read and checked
 * first, since its step count tells how many bytes follow. The table changes only after every read
 * has succeeded, so a failure keeps the old entry.
 */
#include "data/XSheet.h"

#include <support/BigEndianReader.h>
#include <support/DataIO.h>

#include <new>

XSheet* gXSheets[kXSheetCount];

// Four fields of 4 bytes and six of 2, packed: 16 + 12 = 28.
static const size_t kHeaderSize = 28;
static const size_t kStepSize = 4;


bool ReadXSheet(BDataIO& file, int32 index)
{
	if (index < 0 || index >= kXSheetCount)
		return false;

	uint8 header[kHeaderSize];
	if (file.ReadExactly(header, sizeof(header)) != B_OK)
		return false;
	// The braces zero the steps pointer, so deleting the sheet on an early failure is harmless.
	XSheet* sheet = new (std::nothrow) XSheet{};
	if (sheet == nullptr)
		return false;

	BigEndianReader fields(header, sizeof(header));
	fields.ReadUInt32(&sheet->mainKind);
	fields.ReadUInt32(&sheet->imposeKind);
	fields.ReadInt32(&sheet->mainId);
	fields.ReadInt16(&sheet->unused1);
	fields.ReadInt32(&sheet->imposeId);
	fields.ReadInt16(&sheet->unused2);
	fields.ReadInt16(&sheet->unused3);
	fields.ReadInt16(&sheet->unused4);
	fields.ReadInt16(&sheet->rate);
	fields.ReadInt16(&sheet->stepCount);
	// Sprites divide by the rate to time their steps.
	if (!fields.Ok() || sheet->rate <= 0 || sheet->stepCount < 0) {
		delete sheet;
		return false;
	}

	const size_t stepBytes = size_t(sheet->stepCount) * kStepSize;
	// Three steps take 12 bytes; the extra one keeps the array from being empty when the count is
	// 0.
	uint8* steps = new (std::nothrow) uint8[stepBytes + 1];
	sheet->steps = new (std::nothrow) XSheetStep[sheet->stepCount + 1];
	if (steps == nullptr || sheet->steps == nullptr
		|| file.ReadExactly(steps, stepBytes) != B_OK) {
		delete[] steps;
		delete sheet;
		return false;
	}
	BigEndianReader stepFields(steps, stepBytes);
	for (int32 i = 0; i < sheet->stepCount; i++) {
		stepFields.ReadInt16(&sheet->steps[i].mainFrame);
		stepFields.ReadInt16(&sheet->steps[i].imposeFrame);
	}
	delete[] steps;

	// Pointers taken earlier to the old sheet of this index dangle from here on.
	delete gXSheets[index];
	gXSheets[index] = sheet;
	return true;
}
