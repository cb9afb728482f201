// Writes the master sheets "Nom Graphics" (cell 28) and "Nom Graphics Big" (cell 36).
#include "ContentMaker.h"
#include "art/GraphicsFile.h"
#include "art/MasterSheet.h"

namespace {

bool MakeGraphics(const ContentPaths& paths)
{
	const struct {
		int cell;
		const char* name;
	} sheets[] = {
		{28, "Nom Graphics"}, {36, "Nom Graphics Big"}};
	for (const auto& entry : sheets) {
		MasterSheet sheet;
		if (!PaintMasterSheet(entry.cell, &sheet))
			return false;
		if (!WriteGraphicsFile(paths.outputDir + "/" + entry.name, sheet.width, sheet.height,
				sheet.pixels))
			return false;
	}
	return true;
}

ContentMakerRegistration registration("graphics", MakeGraphics);

}  // namespace
