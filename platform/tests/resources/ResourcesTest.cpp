// Resources: compiled from a definition by rescomp, appended to a real
// linked executable, read back by that program through BResources; and
// damaged archives, which read as no resources.

#include <server/DisplayServerIdentity.h>
#include <storage/File.h>
#include <storage/ResourceArchive.h>
#include <storage/Resources.h>

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <spawn.h>
#include <sys/wait.h>

// POSIX leaves this declaration to the program. Run passes it to posix_spawn so that the children
// get the test's own environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using storage_private::ResourceItem;

// Gives a test its own temporary folder with a fresh copy of the probe program in it. The tool
// rewrites the executable it is given, so working on a copy keeps the built probe unchanged and
// the tests independent of one another.
class ResourcesTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		// mkdtemp replaces the six X's in place, so the pattern has to be a writable string, and
		// afterwards it holds the real folder name.
		std::string pattern = fs::temp_directory_path() / "resources-test-XXXXXX";
		ASSERT_NE(mkdtemp(pattern.data()), nullptr);
		fFolder = pattern;
		fProgram = fFolder + "/probe";
		// copy_file carries the permission bits over as well, which keeps the copy executable for
		// Run.
		fs::copy_file(RESCOMP_PROBE_PATH, fProgram);
	}
	void TearDown() override { fs::remove_all(fFolder); }

	void Write(const std::string& name, const std::string& text)
	{
		// The temporary stream is closed at the end of the statement, so the text is on disk
		// before a child process opens the file.
		std::ofstream(fFolder + "/" + name, std::ios::binary) << text;
	}

	// Returns the bytes unchanged, or an empty string when the file cannot be opened.
	std::string Read(const std::string& path)
	{
		std::ifstream in(path, std::ios::binary);
		std::ostringstream out;
		out << in.rdbuf();
		return out.str();
	}

	// Runs a program without a shell; its standard output and error go to
	// files. Returns the exit status.
	int Run(std::vector<std::string> argv, std::string* output = nullptr)
	{
		// Successive runs truncate the same file, so the captured output is that of the latest run
		// alone.
		std::string outPath = fFolder + "/out.txt";
		posix_spawn_file_actions_t actions;
		posix_spawn_file_actions_init(&actions);
		posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
		// File actions run in the order they were added: descriptor 1 must already be open on the
		// file when 2 is made a copy of it. Sharing one open file keeps the two streams from
		// overwriting each other.
		posix_spawn_file_actions_adddup2(&actions, 1, 2);
		std::vector<char*> args;
		// posix_spawn wants writable char pointers. They point into argv, a by-value copy that
		// must not change until the spawn is done.
		for (std::string& arg : argv)
			args.push_back(arg.data());
		args.push_back(nullptr);
		pid_t pid;
		// The first argument is used as a path with no PATH search, so callers pass full paths.
		int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
		posix_spawn_file_actions_destroy(&actions);
		if (spawned != 0)
			return -1;
		int status = 0;
		waitpid(pid, &status, 0);
		if (output != nullptr)
			*output = Read(outPath);
		// A child ended by a signal gives -1, which no normal exit status (0 to 255) can equal, so
		// a crash is not mistaken for a reported error.
		return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	}

	// Writes the definition into the test folder and runs the tool on the probe copy. The child
	// keeps the test's working directory, so relative names such as "pages/one.txt" have to be
	// found from the definition's folder.
	int Compile(const std::string& definition, std::string* output = nullptr)
	{
		Write("res.rdef", definition);
		return Run({RESCOMP_PATH, fProgram, fFolder + "/res.rdef"}, output);
	}

	std::string fFolder;
	std::string fProgram;
};

TEST_F(ResourcesTest, RoundTripThroughTheProgramsOwnFile)
{
	fs::create_directory(fFolder + "/pages");
	Write("pages/one.txt", "First page\nwith two lines");
	// The escapes pass through two readers: C++ turns \\t into \t, and the tool turns that into a
	// tab. The definition also mixes in a comment line, a blank line, a trailing comment, a
	// negative id and hex digits of both cases.
	ASSERT_EQ(Compile(
		"# help pages\n"
		"resource 'TEXT' 128 \"Playing\" file \"pages/one.txt\"\n"
		"\n"
		"resource 'strs' 3 \"\" text \"tab\\there \\\"quoted\\\" back\\\\slash\\nend\"  # trailing\n"
		"resource 'BARC' -1 \"Barcode Data\" hex \"00 01 fe FF\"\n"), 0);
	std::string output;
	ASSERT_EQ(Run({fProgram}, &output), 0);
	// The loop variable is unsigned char because a negative char would be widened before printing:
	// 0xfe would become "fffffffe" and be cut to "ff" by the three-byte buffer.
	auto hex = [](const std::string& text) {
		std::string result;
		char pair[3];
		for (unsigned char c : text) {
			snprintf(pair, sizeof(pair), "%02x", c);
			result += pair;
		}
		return result;
	};
	std::string page = "First page\nwith two lines";
	std::string text = "tab\there \"quoted\" back\\slash\nend";
	// The probe prints a line per resource: type in hex, id, name, size, data in hex. 'TEXT' is 54
	// 45 58 54, the page has 25 bytes and the text 32. The empty name of the second resource
	// leaves two spaces in a row.
	std::string expected =
		"54455854 128 Playing " + std::to_string(page.size()) + " " + hex(page) + "\n"
		"73747273 3  " + std::to_string(text.size()) + " " + hex(text) + "\n"
		"42415243 -1 Barcode Data 4 0001feff\n";
	EXPECT_EQ(output, expected);

	// Running the tool again replaces the archive: the file is the same.
	std::string first = Read(fProgram);
	ASSERT_EQ(Run({RESCOMP_PATH, fProgram, fFolder + "/res.rdef"}), 0);
	EXPECT_EQ(Read(fProgram), first);
	// A smaller definition shrinks the file back.
	ASSERT_EQ(Compile("resource 'TEXT' 1 \"x\" text \"y\"\n"), 0);
	// The size must drop below the earlier one. Had the new archive been appended after the old
	// one, the file would have grown instead.
	EXPECT_LT(Read(fProgram).size(), first.size());
	ASSERT_EQ(Run({fProgram}, &output), 0);
	EXPECT_EQ(output, "54455854 1 x 1 79\n");
}

// The build adds resources it makes itself (the icon) in a second definition.
TEST_F(ResourcesTest, SeveralDefinitionsMakeOneArchive)
{
	Write("one.rdef", "resource 'TEXT' 1 \"a\" text \"x\"\n");
	Write("two.rdef", "resource 'PNG ' 1 \"b\" hex \"89\"\n");
	// The resources come out in the order of the files on the command line, then in the order
	// within a file.
	ASSERT_EQ(Run({RESCOMP_PATH, fProgram, fFolder + "/one.rdef", fFolder + "/two.rdef"}), 0);
	std::string output;
	ASSERT_EQ(Run({fProgram}, &output), 0);
	EXPECT_EQ(output, "54455854 1 a 1 78\n504e4720 1 b 1 89\n");

	// An id of one type in both files is still defined twice.
	Write("three.rdef", "resource 'TEXT' 1 \"c\" text \"y\"\n");
	std::string before = Read(fProgram);
	ASSERT_EQ(Run({RESCOMP_PATH, fProgram, fFolder + "/one.rdef", fFolder + "/three.rdef"},
		&output), 1);
	EXPECT_NE(output.find("three.rdef:1: resource id 1 of this type is defined twice"),
		std::string::npos) << output;
	EXPECT_EQ(Read(fProgram), before);
}

// The desktop knows a program by its executable's name and shows its icon,
// the 'PNG ' resource 1; a damaged picture means no icon, never a failure.
TEST_F(ResourcesTest, ProgramIdentityFromItsOwnFile)
{
	// The sides differ, 3 by 2, so that a swapped width and height would show. One pixel is
	// painted; the others keep the transparent black of a new image surface.
	cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3, 2);
	cairo_t* cr = cairo_create(picture);
	cairo_set_source_rgba(cr, 1, 0, 0, 1);
	cairo_rectangle(cr, 0, 0, 1, 1);
	cairo_fill(cr);
	cairo_destroy(cr);
	ASSERT_EQ(cairo_surface_write_to_png(picture, (fFolder + "/icon.png").c_str()),
		CAIRO_STATUS_SUCCESS);
	cairo_surface_destroy(picture);

	// With no archive in the program the name still comes from the file name and the icon is
	// empty. An empty window title falls back to that name.
	DisplayServerIdentity plain = DisplayServerIdentity::Of(fProgram.c_str());
	EXPECT_EQ(plain.name, "probe");
	EXPECT_TRUE(plain.icon.empty());
	EXPECT_EQ(plain.TitleFor(""), "probe");
	EXPECT_EQ(plain.TitleFor("Scores"), "Scores");

	ASSERT_EQ(Compile("resource 'PNG ' 1 \"Window Icon\" file \"icon.png\"\n"), 0);
	DisplayServerIdentity identity = DisplayServerIdentity::Of(fProgram.c_str());
	ASSERT_EQ(identity.iconWidth, 3);
	ASSERT_EQ(identity.iconHeight, 2);
	ASSERT_EQ(identity.icon.size(), 6u);
	// Pixels are 32-bit ARGB, one value each, row by row, which gives 3 * 2 = 6 values. The opaque
	// red one has alpha and red at FF; its right-hand neighbour was not painted and is 0.
	EXPECT_EQ(identity.icon[0], 0xFFFF0000u);
	EXPECT_EQ(identity.icon[1], 0u);

	std::string png = Read(fFolder + "/icon.png");
	// Half of a real PNG keeps a valid start, so the failure comes while the picture is being
	// decoded and not from an unknown format.
	Write("cut.png", png.substr(0, png.size() / 2));
	ASSERT_EQ(Compile("resource 'PNG ' 1 \"Window Icon\" file \"cut.png\"\n"), 0);
	identity = DisplayServerIdentity::Of(fProgram.c_str());
	EXPECT_EQ(identity.name, "probe");
	EXPECT_TRUE(identity.icon.empty());
}

TEST_F(ResourcesTest, LookupsByIdNameAndIndex)
{
	ASSERT_EQ(Compile(
		"resource 'TEXT' 128 \"First\" text \"one\"\n"
		"resource 'TEXT' 129 \"Second\" text \"two!\"\n"
		"resource 'pent' 128 \"Products\" hex \"0102\"\n"), 0);
	BFile file(fProgram.c_str(), B_READ_ONLY);
	BResources resources(&file);
	ASSERT_EQ(resources.InitCheck(), B_OK);
	size_t size = 0;
	// The caller owns what FindResource returns and frees it. The pointer from LoadResource
	// further down is not freed, since it still belongs to the BResources object.
	auto* text = static_cast<char*>(resources.FindResource('TEXT', 129, &size));
	ASSERT_NE(text, nullptr);
	EXPECT_EQ(size, 4u);
	EXPECT_STREQ(text, "two!"); // terminated beyond its size
	free(text);
	text = static_cast<char*>(resources.FindResource('TEXT', "First", &size));
	ASSERT_NE(text, nullptr);
	// Built from pointer and size, so the check covers the stored three bytes and not the extra
	// terminator.
	EXPECT_EQ(std::string(text, size), "one");
	free(text);
	EXPECT_EQ(resources.FindResource('TEXT', 130, &size), nullptr);
	EXPECT_EQ(resources.FindResource('strs', 128, &size), nullptr);
	EXPECT_TRUE(resources.HasResource('pent', 128));
	// The name "First" exists, but under 'TEXT': a name is looked up within the type asked for.
	EXPECT_FALSE(resources.HasResource('pent', "First"));
	const void* data = resources.LoadResource('pent', 128, &size);
	ASSERT_NE(data, nullptr);
	EXPECT_EQ(size, 2u);
	int32 id;
	const char* name;
	// The index counts from 0 within one type, so 'TEXT' has 0 and 1, and 1 is id 129. Both 2 and
	// -1 are out of range, although the archive holds three resources.
	ASSERT_TRUE(resources.GetResourceInfo('TEXT', 1, &id, &name, &size));
	EXPECT_EQ(id, 129);
	EXPECT_STREQ(name, "Second");
	EXPECT_FALSE(resources.GetResourceInfo('TEXT', 2, &id, &name, &size));
	EXPECT_FALSE(resources.GetResourceInfo('TEXT', -1, &id, &name, &size));
	ASSERT_TRUE(resources.GetResourceInfo('TEXT', "Second", &id, &size));
	EXPECT_EQ(id, 129);
}

TEST_F(ResourcesTest, BadDefinitionsAreReportedWithTheirLine)
{
	// A message is searched for anywhere in the output, as it follows the definition's path. Some
	// cases put the mistake on the second line to show that blank and valid lines are counted.
	struct Case {
		const char* definition;
		const char* message;
	} cases[] = {
		{"resource 'TEX' 1 \"a\" text \"b\"\n", ":1: expected a four-character type"},
		{"\nresource 'TEXT' x \"a\" text \"b\"\n", ":2: bad resource id 'x'"},
		{"resource 'TEXT' 1 \"a\" text \"b\n", ":1: unterminated string"},
		{"resource 'TEXT' 1 \"a\" text \"\\q\"\n", ":1: unknown escape \\q"},
		{"resource 'TEXT' 1 \"a\" hex \"0g\"\n", ":1: hex data must be pairs"},
		{"resource 'TEXT' 1 \"a\" hex \"012\"\n", ":1: hex data must be pairs"},
		{"resource 'TEXT' 1 \"a\" file \"missing.txt\"\n", ":1: cannot read"},
		{"resource 'TEXT' 1 \"a\" blob \"b\"\n", ":1: unknown data form 'blob'"},
		{"resource 'TEXT' 1 \"a\" text \"b\"\nresource 'TEXT' 1 \"c\" text \"d\"\n", ":2: resource id 1 of this type is defined twice"},
		{"resource 'TEXT' 99999999999 \"a\" text \"b\"\n", ":1: bad resource id"},
		{"resources 'TEXT' 1 \"a\" text \"b\"\n", ":1: expected 'resource'"},
	};
	std::string before = Read(fProgram);
	for (const Case& c : cases) {
		std::string output;
		// EXPECT lets the remaining cases run after a failure. None of these runs may change the
		// program, which is compared once after the loop.
		EXPECT_EQ(Compile(c.definition, &output), 1) << c.definition;
		EXPECT_NE(output.find(c.message), std::string::npos) << output;
	}
	EXPECT_EQ(Read(fProgram), before); // a failed run leaves the program alone
}

// Damaged archives: each change to a good archive must read as "none".
TEST_F(ResourcesTest, DamagedArchivesReadAsNoResources)
{
	std::vector<ResourceItem> items = {{'TEXT', 128, "Page", {'a', 'b', 'c'}},
		{'strs', 0, "", {'x'}}};
	std::vector<uint8> good = storage_private::build_resource_archive(items);
	// The footer closes the archive, so its place is counted back from the end. The cases below
	// change its fields by their offset from here.
	size_t footer = good.size() - storage_private::kResourceFooterSize;
	// The items hold 3 and 1 bytes and are packed without padding, which puts the index at 4.
	// Changing the items above means changing this number and the size 5 used below, which is one
	// byte too many.
	size_t index = 4; // the data is 4 bytes long, the index follows
	// Stores a 64-bit number low byte first, as the archive does: 1000 (0x3E8) becomes E8 03 and
	// six zero bytes.
	auto put64 = [](std::vector<uint8>& bytes, size_t at, uint64 value) {
		for (int i = 0; i < 8; i++)
			bytes[at + size_t(i)] = uint8(value >> (8 * i));
	};
	struct Case {
		const char* label;
		std::function<void(std::vector<uint8>&)> damage;
	} cases[] = {
		{"bad magic", [&](auto& b) { b[footer] = 'X'; }},
		{"archive larger than the file", [&](auto& b) { put64(b, footer + 8, uint64(1) << 40); }},
		{"archive smaller than its footer", [&](auto& b) { put64(b, footer + 8, 3); }},
		{"index past the footer", [&](auto& b) { put64(b, footer + 16, 1000); }},
		{"huge count", [&](auto& b) { b[footer + 24] = 0xff; b[footer + 27] = 0x7f; }},
		{"index changed", [&](auto& b) { b[index] ^= 1; }},
		{"data changed", [&](auto& b) { b[0] ^= 1; }},
		{"data offset past the data", [&](auto& b) { put64(b, index + 8, 1000); }},
		{"data size past the data", [&](auto& b) { put64(b, index + 16, 5); }},
		{"only the footer", [&](auto& b) { b.erase(b.begin(), b.begin() + ssize_t(footer)); }},
		{"cut short", [&](auto& b) { b.erase(b.begin(), b.begin() + 2); }},
	};
	std::string path = fFolder + "/damaged";
	for (const Case& c : cases) {
		SCOPED_TRACE(c.label);
		// Damage is done to a fresh copy, so a case tests one change and the offsets taken from
		// the good archive still hold.
		std::vector<uint8> bytes = good;
		c.damage(bytes);
		// Three bytes stand for the executable in front of the archive. In the "cut short" case
		// they make the file one byte longer than the whole archive (3 - 2), so the file length
		// alone does not reveal the loss.
		std::vector<uint8> file = {'E', 'L', 'F'};
		file.insert(file.end(), bytes.begin(), bytes.end());
		std::ofstream(path, std::ios::binary | std::ios::trunc)
			.write(reinterpret_cast<const char*>(file.data()), ssize_t(file.size()));
		BFile damaged(path.c_str(), B_READ_ONLY);
		BResources resources(&damaged);
		// Damage is not reported as an error: the object is usable and merely empty. A null file,
		// checked at the end, gives B_BAD_VALUE.
		EXPECT_EQ(resources.InitCheck(), B_OK);
		EXPECT_EQ(resources.CountResources(), 0);
		size_t size;
		EXPECT_EQ(resources.FindResource('TEXT', 128, &size), nullptr);
	}
	// The undamaged archive reads back whole, after any leading bytes.
	std::vector<uint8> file = {'E', 'L', 'F'};
	file.insert(file.end(), good.begin(), good.end());
	std::ofstream(path, std::ios::binary | std::ios::trunc)
		.write(reinterpret_cast<const char*>(file.data()), ssize_t(file.size()));
	BFile intact(path.c_str(), B_READ_ONLY);
	BResources resources(&intact);
	EXPECT_EQ(resources.CountResources(), 2);
	// A file without any archive, and no file at all.
	std::ofstream(path, std::ios::binary | std::ios::trunc) << "plain";
	BFile plain(path.c_str(), B_READ_ONLY);
	EXPECT_EQ(BResources(&plain).CountResources(), 0);
	EXPECT_EQ(BResources(nullptr).InitCheck(), B_BAD_VALUE);
}

} // namespace
