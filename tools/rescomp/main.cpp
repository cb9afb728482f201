// rescomp <executable> <definition file>...
//
// Compiles the resource definitions (their language is described in
// Definition.h) into one archive and appends it to the executable. A later
// file adds to the earlier ones (the build adds the program's icon, which
// it paints itself, to the definitions kept with the sources). An archive
// already at the end of the executable is replaced, so running the tool
// again gives the same file.

#include "Definition.h"

#include <storage/ResourceArchive.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

int fail(const std::string& message)
{
	fprintf(stderr, "rescomp: %s\n", message.c_str());
	return 1;
}

bool write_all(int fd, const std::vector<uint8>& bytes)
{
	size_t at = 0;
	while (at < bytes.size()) {
		ssize_t done = write(fd, bytes.data() + at, bytes.size() - at);
		if (done < 0 && errno == EINTR)
			continue;
		if (done <= 0)
			return false;
		at += size_t(done);
	}
	return true;
}

} // namespace

int main(int argc, char** argv)
{
	if (argc < 3) {
		fprintf(stderr, "usage: rescomp <executable> <definition file>...\n");
		return 2;
	}
	std::vector<storage_private::ResourceItem> items;
	std::string error;
	for (int i = 2; i < argc; i++) {
		if (!parse_definition(argv[i], &items, &error))
			return fail(error);
	}

	int fd = open(argv[1], O_RDWR | O_CLOEXEC);
	if (fd < 0)
		return fail(std::string(argv[1]) + ": " + strerror(errno));
	std::vector<storage_private::ResourceItem> old;
	off_t start = lseek(fd, 0, SEEK_END);
	off_t oldStart;
	if (storage_private::read_resource_archive(fd, &old, &oldStart) == B_OK)
		start = oldStart;
	std::vector<uint8> archive = storage_private::build_resource_archive(items);
	bool ok = ftruncate(fd, start) == 0 && lseek(fd, start, SEEK_SET) == start
		&& write_all(fd, archive);
	int saved = errno;
	close(fd);
	if (!ok)
		return fail(std::string(argv[1]) + ": " + strerror(saved));
	return 0;
}
