/*
 * Compares a file's stored type with the game's own and writes only when they differ, so a file
 * already typed is left alone.
 */
#include "data/DataFileType.h"

#include <app/AppInfo.h>
#include <storage/Node.h>
#include <storage/NodeInfo.h>

#include <cstring>

const char* const kNomDataFileType = "application/x-Nomly_Deluxe-data";


void CorrectDataFileType(BNode* file)
{
	BNodeInfo info(file);
	char type[B_MIME_TYPE_LENGTH];
	if (info.GetType(type) != B_OK)
		return;
	if (strcmp(type, kNomDataFileType) != 0)
		info.SetType(kNomDataFileType);
}
