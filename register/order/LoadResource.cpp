/*
 * Opens the running application's own file for each lookup, so it needs be_app to exist; a failure
 * gives a null pointer or, from LoadString(), an empty string.
 */
#include "order/LoadResource.h"

#include <app/Application.h>
#include <app/AppInfo.h>
#include <storage/File.h>
#include <storage/Resources.h>

#include <cstdlib>
#include <cstring>

void* LoadResource(type_code type, int32 id, size_t* size)
{
	app_info info;
	if (be_app == nullptr || be_app->GetAppInfo(&info) != B_OK)
		return nullptr;
	BFile file(&info.ref, B_READ_ONLY);
	if (file.InitCheck() != B_OK)
		return nullptr;
	BResources resources;
	if (resources.SetTo(&file) != B_OK)
		return nullptr;
	return resources.FindResource(type, id, size);
}

std::string LoadString(int32 id)
{
	size_t size = 0;
	char* data = (char*)LoadResource(kStringType, id, &size);
	if (data == nullptr)
		return std::string();
	std::string text(data, strnlen(data, size));
	// The string has its own copy by now, so the resource's can go.
	free(data);
	return text;
}
