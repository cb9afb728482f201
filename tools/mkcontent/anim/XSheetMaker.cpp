// Writes "Nom Anim/XSheet 128" ... "XSheet 201".
#include "ContentMaker.h"
#include "anim/SheetTable.h"
#include "support/ContentFile.h"

#include <cstdio>
#include <string>

namespace {

// The order of the calls is the file layout: the fixed fields, then the number of steps, then a
// main and impose pair for each step.
Bytes EncodeSheet(const SheetSpec& sheet)
{
	Bytes out;
	AppendCode(out, sheet.mainKind);
	if (sheet.imposeKind[0] != '\0')
		AppendCode(out, sheet.imposeKind);
	else
		AppendInt32(out, 0);
	AppendInt32(out, sheet.mainIdentifier);
	AppendInt16(out, 0);
	AppendInt32(out, sheet.imposeIdentifier);
	AppendInt16(out, 0);
	AppendInt16(out, 0);
	AppendInt16(out, 0);
	AppendInt16(out, sheet.rate);
	AppendInt16(out, int32_t(sheet.steps.size()));
	for (const SheetStep& step : sheet.steps) {
		AppendInt16(out, step.main);
		AppendInt16(out, step.impose);
	}
	return out;
}

bool MakeSheets(const ContentPaths& paths)
{
	std::string folder = paths.outputDir + "/Nom Anim";
	if (!MakeFolder(folder))
		return false;
	std::vector<SheetSpec> table = BuildSheetTable();
	for (int i = 0; i < kSheetCount; i++) {
		// BuildSheetTable starts from zeroed entries, so one that no role filled still has rate 0
		// and no steps. Entry 5, for instance, would be reported as sheet 133. Sheets written
		// before the failing one stay on disk.
		if (table[i].rate < 1 || table[i].steps.empty()) {
			std::fprintf(stderr, "mkcontent: sheet %d has no role\n", kFirstSheetNumber + i);
			return false;
		}
		std::string path = folder + "/XSheet " + std::to_string(kFirstSheetNumber + i);
		if (!WriteDataFile(path, EncodeSheet(table[i])))
			return false;
	}
	return true;
}

ContentMakerRegistration registration("sheets", MakeSheets);

}  // namespace
