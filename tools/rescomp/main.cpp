// rescomp <executable> <definition file>...
//
// Compiles the resource definitions (their language is described in
// Definition.h) into one archive and puts it into the executable's resource
// section (see storage/ResourceArchive.h), through objcopy. A later file
// adds to the earlier ones (the build adds the program's icon, which it
// paints itself, to the definitions kept with the sources). A resource
// section already there is replaced, so running the tool again gives the
// same file; a failed run leaves the executable as it was.

#include "Definition.h"

#include <storage/ResourceArchive.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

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

// Runs objcopy on the executable in place: the old section out, the archive
// in as a section that is not loaded. objcopy writes a new file and renames
// it over the old one only when it succeeded.
bool put_section(const std::string& executable, const std::string& archive)
{
	const std::string section = storage_private::kResourceSectionName;
	std::vector<std::string> argv = {RESCOMP_OBJCOPY, "--remove-section=" + section,
		"--add-section", section + "=" + archive, "--set-section-flags",
		section + "=readonly,contents", executable};
	std::vector<char*> args;
	for (std::string& arg : argv)
		args.push_back(arg.data());
	args.push_back(nullptr);
	pid_t pid;
	if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
		return false;
	int status = 0;
	while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
	}
	return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
	const std::string executable = argv[1];
	if (access(executable.c_str(), R_OK | W_OK) != 0)
		return fail(executable + ": " + strerror(errno));

	std::string archive = executable + ".resources-XXXXXX";
	int fd = mkstemp(archive.data());
	if (fd < 0)
		return fail(archive + ": " + strerror(errno));
	bool written = write_all(fd, storage_private::build_resource_archive(items));
	int saved = errno;
	written = close(fd) == 0 && written;
	bool put = written && put_section(executable, archive);
	unlink(archive.c_str());
	if (!written)
		return fail(archive + ": " + strerror(saved));
	if (!put)
		return fail(executable + ": objcopy could not put the resources into it");
	return 0;
}
