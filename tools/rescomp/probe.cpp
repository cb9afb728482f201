// Prints the resources of its own executable, one a line:
//   <type as 8 hex digits> <id> <name> <size> <data as hex>
// found through the application's info, as the programs find theirs.

#include <app/Application.h>
#include <storage/File.h>
#include <storage/Resources.h>

#include <cstdio>
#include <cstdlib>

int main()
{
	BApplication app("application/x-vnd.platform-rescomp-probe");
	app_info info;
	if (app.GetAppInfo(&info) != B_OK)
		return 1;
	BFile file(&info.ref, B_READ_ONLY);
	BResources resources(&file);
	if (resources.InitCheck() != B_OK)
		return 1;
	type_code type;
	int32 id;
	const char* name;
	size_t size;
	for (int32 i = 0; resources.GetResourceInfo(i, &type, &id, &name, &size); i++) {
		auto* data = static_cast<unsigned char*>(resources.FindResource(type, id, &size));
		printf("%08x %d %s %zu ", unsigned(type), int(id), name, size);
		for (size_t j = 0; j < size; j++)
			printf("%02x", data[j]);
		printf("\n");
		free(data);
	}
	return 0;
}
