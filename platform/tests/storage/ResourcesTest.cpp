// Resources: compiled from definitions by rescomp into an archive; the
// archive assembled into the resource section of a real linked executable
// (the probe), read back by that program through BResources, also after
// strip and objcopy; the section found in ELF files of either class and
// byte order; and damaged archives and section tables, which read as no
// resources.

#include <server/DisplayServerIdentity.h>
#include <storage/ElfSection.h>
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

// Compiles definitions with rescomp, wraps the archive in a small ELF image and reads it back
// through BResources. Compile does those first steps for the fixture and ProgramListing the last,
// printing resources in the probe's own format so that both can be compared with ProbeListing. The
// damage tests start from good bytes, change one thing, and expect an object that is usable but
// empty. ElfImage supplies the field offsets for that, and those inside the section table are
// right only after Bytes has laid the file out. The variable declared here hands the test's
// environment to the programs it starts.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using storage_private::ResourceItem;

// A small ELF file of one class and byte order: the file header, the
// sections' bytes, the section names, then the section table (entry 0 the
// null section, the named sections after it, the names section last).
struct ElfImage {
	bool is64 = true;
	bool bigEndian = false;
	// In file order; the section at index i here gets header i + 1, as header 0 is the null
	// section.
	std::vector<std::pair<std::string, std::vector<uint8>>> sections;

	// Offsets of the fields the damage cases change.
	size_t TableOffsetField() const { return is64 ? 0x28 : 0x20; }
	size_t EntrySizeField() const { return is64 ? 0x3A : 0x2E; }
	size_t CountField() const { return is64 ? 0x3C : 0x30; }
	size_t NamesIndexField() const { return is64 ? 0x3E : 0x32; }
	// One section header's length, the step between entries of the table.
	size_t EntrySize() const { return is64 ? 64 : 40; }
	// Of section i's header, within the file.
	size_t SectionField(size_t i, size_t field64, size_t field32) const
	{
		// Relies on fTable, which Bytes sets. In a 64-bit image the offset field of section 2 is
		// at fTable + 2 * 64 + 24, in a 32-bit one at fTable + 2 * 40 + 16.
		return fTable + i * EntrySize() + (is64 ? field64 : field32);
	}
	// The flags and address before this field are 8 bytes wide in the 64-bit class and 4 in the
	// other, hence 24 against 16.
	size_t SectionOffsetField(size_t i) const { return SectionField(i, 24, 16); }
	size_t SectionSizeField(size_t i) const { return SectionField(i, 32, 20); }
	// Only the 4-byte name comes before the type, so its place is the same in both classes.
	size_t SectionTypeField(size_t i) const { return SectionField(i, 4, 4); }

	// Overwrites size bytes in place and never grows the vector, so the room must be there
	// already.
	void Put(std::vector<uint8>& bytes, size_t at, uint64 value, size_t size) const
	{
		for (size_t i = 0; i < size; i++) {
			// Works from the value, not from the host's memory order. For 0x0102 in two bytes,
			// big-endian, i = 0 puts 0x02 at at + 1 and i = 1 puts 0x01 at at.
			size_t byte = bigEndian ? size - 1 - i : i;
			bytes[at + byte] = uint8(value >> (8 * i));
		}
	}

	// Lays out the file and records fTable on the way, so it has to run before the section fields
	// are used. Changes to sections need another call.
	std::vector<uint8> Bytes()
	{
		const size_t header = is64 ? 64 : 52;
		const size_t word = is64 ? 8 : 4;
		std::vector<uint8> bytes(header, 0);
		// The literal is split because a hex escape takes as many hex digits as follow: "\x7fELF"
		// would read the E as part of the number.
		memcpy(bytes.data(),
			"\x7f"
			"ELF",
			4);
		bytes[4] = is64 ? 2 : 1;
		bytes[5] = bigEndian ? 2 : 1;
		bytes[6] = 1;
		std::vector<size_t> offsets;
		// Starts with a zero byte so that name offset 0 is the empty name, the one the null
		// section has. ".text" as the first section is then at 1 and the next name at 7.
		std::string names(1, '\0');
		std::vector<size_t> nameAt;
		for (auto& [name, data] : sections) {
			offsets.push_back(bytes.size());
			bytes.insert(bytes.end(), data.begin(), data.end());
			nameAt.push_back(names.size());
			// The zero byte is added as a character, since appending a C string would drop it.
			names += name + '\0';
		}
		nameAt.push_back(names.size());
		names += std::string(".shstrtab") + '\0';
		const size_t namesOffset = bytes.size();
		bytes.insert(bytes.end(), names.begin(), names.end());
		fTable = bytes.size();
		// Two more than the named sections: the null section in front and the names section at the
		// end.
		const size_t count = sections.size() + 2;
		// The zero fill is all that entry 0 needs; the loop below starts writing at entry 1.
		bytes.resize(fTable + count * EntrySize(), 0);
		Put(bytes, TableOffsetField(), fTable, word);
		Put(bytes, EntrySizeField(), EntrySize(), 2);
		Put(bytes, CountField(), count, 2);
		// The names section is the last entry, so its index is one less than the count.
		Put(bytes, NamesIndexField(), count - 1, 2);
		// With two sections the count is 4 and i runs from 0 to 2: entries 1 and 2 are the
		// sections, entry 3 the names.
		for (size_t i = 0; i + 1 < count; i++) {
			bool isNames = i == sections.size();
			size_t entry = i + 1;
			Put(bytes, SectionField(entry, 0, 0), nameAt[i], 4);
			// In ELF, type 3 is a string table and type 1 plain program data.
			Put(bytes, SectionTypeField(entry), isNames ? 3 : 1, 4);
			// The names section has no element in offsets or sections; the condition keeps i from
			// indexing past their ends.
			Put(bytes, SectionOffsetField(entry), isNames ? namesOffset : offsets[i], word);
			Put(bytes, SectionSizeField(entry), isNames ? names.size() : sections[i].second.size(),
				word);
		}
		return bytes;
	}

	// Where the section table starts; 0 until Bytes has run.
	size_t fTable = 0;
};

void WriteBytes(const std::string& path, const std::vector<uint8>& bytes)
{
	// Truncates, so a shorter image written to the same path keeps no tail of the one before.
	std::ofstream(path, std::ios::binary | std::ios::trunc)
		.write(reinterpret_cast<const char*>(bytes.data()), ssize_t(bytes.size()));
}

// Gives each test a new folder holding its definitions, archive, program and captured output, and
// removes it afterwards.
class ResourcesTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		std::string pattern = fs::temp_directory_path() / "resources-test-XXXXXX";
		// mkdtemp replaces the X's in place, so the string holds the real path only after this
		// call.
		ASSERT_NE(mkdtemp(pattern.data()), nullptr);
		fFolder = pattern;
		fArchive = fFolder + "/res.archive";
		fProgram = fFolder + "/program";
	}
	void TearDown() override { fs::remove_all(fFolder); }

	void Write(const std::string& name, const std::string& text)
	{
		std::ofstream(fFolder + "/" + name, std::ios::binary) << text;
	}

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
		// Reused by each run, so output has to be collected before the next one.
		std::string outPath = fFolder + "/out.txt";
		posix_spawn_file_actions_t actions;
		posix_spawn_file_actions_init(&actions);
		posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
		// Comes after the open: descriptor 2 then shares descriptor 1's file and offset, and the
		// two streams do not overwrite each other.
		posix_spawn_file_actions_adddup2(&actions, 1, 2);
		// These pointers lead into argv, which is a copy owned by this call and outlives the
		// spawn.
		std::vector<char*> args;
		for (std::string& arg : argv)
			args.push_back(arg.data());
		args.push_back(nullptr);
		pid_t pid;
		// posix_spawn does not search PATH, so the first argument must be a path to the program.
		// It returns an error number, 0 for success.
		int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
		posix_spawn_file_actions_destroy(&actions);
		if (spawned != 0)
			return -1;
		int status = 0;
		waitpid(pid, &status, 0);
		if (output != nullptr)
			*output = Read(outPath);
		// A program ended by a signal gives -1, which no exit status can equal.
		return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	}

	// Compiles the definition into the archive, and on success puts the
	// archive into the resource section of a small ELF file, fProgram.
	int Compile(const std::string& definition, std::string* output = nullptr)
	{
		Write("res.rdef", definition);
		int status = Run({RESCOMP_PATH, fArchive, fFolder + "/res.rdef"}, output);
		// After a failed compile fProgram is still the one from the last success.
		if (status == 0)
			PutIntoProgram();
		return status;
	}

	void PutIntoProgram()
	{
		std::string archive = Read(fArchive);
		ElfImage image;
		// The one-byte .text section in front keeps the resources from starting right behind the
		// file header.
		image.sections = {{".text", {0x90}}, {".resources", std::vector<uint8>(archive.begin(), archive.end())}};
		WriteBytes(fProgram, image.Bytes());
	}

	// "<type as 8 hex digits> <id> <name> <size> <data as hex>" a line, as
	// the probe prints its resources.
	static std::string Listing(const BResources& resources)
	{
		std::string listing;
		type_code type;
		int32 id;
		const char* name;
		size_t size;
		// Indexes run from 0 without gaps, so the first refusal ends the list.
		for (int32 i = 0; resources.GetResourceInfo(i, &type, &id, &name, &size); i++) {
			char head[64];
			snprintf(head, sizeof(head), "%08x %d ", unsigned(type), int(id));
			// The name is appended apart from head, so its length is not bound by that buffer. An
			// empty name leaves two spaces in a row.
			listing += head + std::string(name) + " " + std::to_string(size) + " ";
			// Belongs to the BResources object and is not freed here, unlike what FindResource
			// returns.
			auto* data = static_cast<const unsigned char*>(resources.LoadResource(type, id, &size));
			for (size_t j = 0; j < size; j++) {
				snprintf(head, sizeof(head), "%02x", data[j]);
				listing += head;
			}
			listing += "\n";
		}
		return listing;
	}

	std::string ProgramListing()
	{
		// Stays open until the listing is complete, as the resources are read from it.
		BFile file(fProgram.c_str(), B_READ_ONLY);
		return Listing(BResources(&file));
	}

	std::string fFolder;
	std::string fArchive;
	std::string fProgram;
};

std::string Hex(const std::string& text)
{
	std::string result;
	char pair[3];
	// Unsigned, so a byte such as 0xfe prints as "fe" and is not sign-extended to eight digits.
	for (unsigned char c : text) {
		snprintf(pair, sizeof(pair), "%02x", c);
		result += pair;
	}
	return result;
}

// What the probe's definition (tools/rescomp/probe/probe.rdef) holds.
std::string ProbeListing()
{
	std::string page = "First page\nwith two lines";
	std::string text = "tab\there \"quoted\" back\\slash\nend";
	// The types are their characters in hex: 54 45 58 54 is 'TEXT', 73 74 72 73 'strs' and 42 41
	// 52 43 'BARC'. The second resource has no name, hence its two spaces.
	return "54455854 128 Playing " + std::to_string(page.size()) + " " + Hex(page) +
		"\n"
		"73747273 3  "
		+ std::to_string(text.size()) + " " + Hex(text) +
		"\n"
		"42415243 -1 Barcode Data 4 0001feff\n";
}

// The probe reads its resources from its own file, found through the
// application's info, as the programs find theirs; its section is loaded
// with it and survives strip and objcopy as packagers run them.
TEST_F(ResourcesTest, TheProgramsOwnResourcesSurviveStripping)
{
	std::string output;
	ASSERT_EQ(Run({RESCOMP_PROBE_PATH}, &output), 0);
	EXPECT_EQ(output, ProbeListing());

	BFile built(RESCOMP_PROBE_PATH, B_READ_ONLY);
	off_t offset = 0;
	uint64 size = 0;
	// Checks that the linked probe names the section in its table before the tools touch it.
	ASSERT_EQ(storage_private::find_elf_section(built._Fd(), ".resources", &offset, &size), B_OK);
	std::string stripped = fFolder + "/stripped";
	std::string copied = fFolder + "/copied";
	fs::copy_file(RESCOMP_PROBE_PATH, stripped);
	// strip changes a file in place and so gets a copy, while objcopy writes a new file from the
	// probe itself.
	ASSERT_EQ(Run({STRIP_PATH, "--strip-unneeded", "--remove-section=.comment",
				  "--remove-section=.note", stripped}),
		0);
	ASSERT_EQ(Run({OBJCOPY_PATH, "--strip-all", RESCOMP_PROBE_PATH, copied}), 0);
	for (const std::string& program : {stripped, copied}) {
		// Being smaller proves that the tools did remove something; otherwise the check after it
		// would say little.
		EXPECT_LT(fs::file_size(program), fs::file_size(RESCOMP_PROBE_PATH)) << program;
		EXPECT_EQ(Run({program}, &output), 0) << program;
		EXPECT_EQ(output, ProbeListing()) << program;
	}
}

TEST_F(ResourcesTest, CompiledArchivesReadBackAndCompileTheSameAgain)
{
	fs::create_directory(fFolder + "/pages");
	// Lies beside res.rdef, and the definition names it by a relative path.
	Write("pages/one.txt", "First page\nwith two lines");
	const std::string definition =
		"# help pages\n"
		"resource 'TEXT' 128 \"Playing\" file \"pages/one.txt\"\n"
		"\n"
		"resource 'strs' 3 \"\" text \"tab\\there \\\"quoted\\\" back\\\\slash\\nend\"  # trailing\n"
		"resource 'BARC' -1 \"Barcode Data\" hex \"00 01 fe FF\"\n";
	ASSERT_EQ(Compile(definition), 0);
	EXPECT_EQ(ProgramListing(), ProbeListing());
	std::string first = Read(fArchive);
	// The same definition must give the same bytes, so nothing that varies between runs may enter
	// the archive.
	ASSERT_EQ(Compile(definition), 0);
	EXPECT_EQ(Read(fArchive), first);
}

// The build adds resources it makes itself (the icon) in a second definition.
TEST_F(ResourcesTest, SeveralDefinitionsMakeOneArchive)
{
	Write("one.rdef", "resource 'TEXT' 1 \"a\" text \"x\"\n");
	Write("two.rdef", "resource 'PNG ' 1 \"b\" hex \"89\"\n");
	// Compile takes a single definition, so rescomp is run directly and the archive put into the
	// program by hand.
	ASSERT_EQ(Run({RESCOMP_PATH, fArchive, fFolder + "/one.rdef", fFolder + "/two.rdef"}), 0);
	PutIntoProgram();
	// The fourth character of 'PNG ' is a space, the 20 at the end of 504e4720.
	EXPECT_EQ(ProgramListing(), "54455854 1 a 1 78\n504e4720 1 b 1 89\n");

	// An id of one type in both files is still defined twice.
	Write("three.rdef", "resource 'TEXT' 1 \"c\" text \"y\"\n");
	std::string before = Read(fArchive);
	std::string output;
	ASSERT_EQ(Run({RESCOMP_PATH, fArchive, fFolder + "/one.rdef", fFolder + "/three.rdef"},
				  &output),
		1);
	// The error names the second file and counts lines within it, not across both.
	EXPECT_NE(output.find("three.rdef:1: resource id 1 of this type is defined twice"),
		std::string::npos)
		<< output;
	EXPECT_EQ(Read(fArchive), before);
}

// The desktop knows a program by its executable's name and shows its icon,
// the 'PNG ' resource 1; a damaged picture means no icon, never a failure.
TEST_F(ResourcesTest, ProgramIdentityFromItsOwnFile)
{
	cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3, 2);
	cairo_t* cr = cairo_create(picture);
	cairo_set_source_rgba(cr, 1, 0, 0, 1);
	// Only the top left of the six pixels is painted, so one opaque and one transparent pixel can
	// be checked.
	cairo_rectangle(cr, 0, 0, 1, 1);
	cairo_fill(cr);
	cairo_destroy(cr);
	ASSERT_EQ(cairo_surface_write_to_png(picture, (fFolder + "/icon.png").c_str()),
		CAIRO_STATUS_SUCCESS);
	cairo_surface_destroy(picture);

	DisplayServerIdentity plain = DisplayServerIdentity::Of(RESCOMP_PROBE_PATH);
	// The name is the last part of the path. The probe holds no 'PNG ' resource, so its icon is
	// empty.
	EXPECT_EQ(plain.name, "rescomp_probe");
	EXPECT_TRUE(plain.icon.empty());
	// An empty title falls back on the program's name.
	EXPECT_EQ(plain.TitleFor(""), "rescomp_probe");
	EXPECT_EQ(plain.TitleFor("Scores"), "Scores");

	ASSERT_EQ(Compile("resource 'PNG ' 1 \"Window Icon\" file \"icon.png\"\n"), 0);
	DisplayServerIdentity identity = DisplayServerIdentity::Of(fProgram.c_str());
	EXPECT_EQ(identity.name, "program");
	ASSERT_EQ(identity.iconWidth, 3);
	ASSERT_EQ(identity.iconHeight, 2);
	ASSERT_EQ(identity.icon.size(), 6u);
	// Alpha is in the top byte, then red, green and blue: opaque red is 0xFFFF0000, and an
	// untouched pixel is 0.
	EXPECT_EQ(identity.icon[0], 0xFFFF0000u);
	EXPECT_EQ(identity.icon[1], 0u);

	std::string png = Read(fFolder + "/icon.png");
	// Half a PNG still begins like one, so the failure comes in decoding and not in finding the
	// resource.
	Write("cut.png", png.substr(0, png.size() / 2));
	ASSERT_EQ(Compile("resource 'PNG ' 1 \"Window Icon\" file \"cut.png\"\n"), 0);
	identity = DisplayServerIdentity::Of(fProgram.c_str());
	EXPECT_EQ(identity.name, "program");
	EXPECT_TRUE(identity.icon.empty());
}

TEST_F(ResourcesTest, LookupsByIdNameAndIndex)
{
	// 'TEXT' and 'pent' share id 128 because ids need to be unique only within a type.
	ASSERT_EQ(Compile(
				  "resource 'TEXT' 128 \"First\" text \"one\"\n"
				  "resource 'TEXT' 129 \"Second\" text \"two!\"\n"
				  "resource 'pent' 128 \"Products\" hex \"0102\"\n"),
		0);
	BFile file(fProgram.c_str(), B_READ_ONLY);
	BResources resources(&file);
	ASSERT_EQ(resources.InitCheck(), B_OK);
	size_t size = 0;
	// Gives a copy that the caller has to free; LoadResource below gives a pointer that is not
	// freed.
	auto* text = static_cast<char*>(resources.FindResource('TEXT', 129, &size));
	ASSERT_NE(text, nullptr);
	EXPECT_EQ(size, 4u);
	EXPECT_STREQ(text, "two!");	 // terminated beyond its size
	free(text);
	text = static_cast<char*>(resources.FindResource('TEXT', "First", &size));
	ASSERT_NE(text, nullptr);
	EXPECT_EQ(std::string(text, size), "one");
	free(text);
	EXPECT_EQ(resources.FindResource('TEXT', 130, &size), nullptr);
	EXPECT_EQ(resources.FindResource('strs', 128, &size), nullptr);
	EXPECT_TRUE(resources.HasResource('pent', 128));
	// "First" is a name in 'TEXT' only, so a lookup by name must respect the type as well.
	EXPECT_FALSE(resources.HasResource('pent', "First"));
	const void* data = resources.LoadResource('pent', 128, &size);
	ASSERT_NE(data, nullptr);
	EXPECT_EQ(size, 2u);
	int32 id;
	const char* name;
	// This index counts within the type: 1 is the second 'TEXT', 2 is past the end and -1 is
	// refused.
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
	// A good archive has to exist first, so that the comparison at the end has something to
	// protect.
	ASSERT_EQ(Compile("resource 'TEXT' 1 \"a\" text \"b\"\n"), 0);
	std::string before = Read(fArchive);
	for (const Case& c : cases) {
		std::string output;
		EXPECT_EQ(Compile(c.definition, &output), 1) << c.definition;
		EXPECT_NE(output.find(c.message), std::string::npos) << output;
	}
	EXPECT_EQ(Read(fArchive), before);	// a failed run leaves the archive alone
}

// The section is found whatever the file's class and byte order, among
// other sections; a file without it, or no ELF file at all, has none.
TEST_F(ResourcesTest, SectionsOfEitherClassAndByteOrder)
{
	std::string path = fFolder + "/image";
	for (bool is64 : {false, true}) {
		for (bool bigEndian : {false, true}) {
			SCOPED_TRACE(std::string(is64 ? "64" : "32") + (bigEndian ? " big" : " little"));
			ElfImage image;
			image.is64 = is64;
			image.bigEndian = bigEndian;
			// ".res" is a beginning of the wanted name, so a comparison that stops at the shorter
			// one would be noticed.
			image.sections = {{".text", {1, 2, 3}}, {".resources", {4, 5}}, {".res", {6}}};
			WriteBytes(path, image.Bytes());
			BFile file(path.c_str(), B_READ_ONLY);
			off_t offset = 0;
			uint64 size = 0;
			ASSERT_EQ(storage_private::find_elf_section(file._Fd(), ".resources", &offset, &size), B_OK);
			EXPECT_EQ(size, 2u);
			// The sections' bytes follow the header directly, and .text takes three: 67 in a
			// 64-bit file, 55 in a 32-bit one.
			EXPECT_EQ(offset, off_t(is64 ? 64 + 3 : 52 + 3));
			// A shortened name must not match the longer ".resources".
			EXPECT_EQ(storage_private::find_elf_section(file._Fd(), ".resource", &offset, &size),
				B_ENTRY_NOT_FOUND);
		}
	}
	// Plain text, the ELF magic with nothing behind it, and the magic with class 3, which is
	// neither 32-bit nor 64-bit. These count as having no section, not as damage.
	for (const char* text : {"plain",
			 "\x7f"
			 "ELF",
			 "\x7f"
			 "ELF\x03\x01 and some more bytes for a header"}) {
		std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
		BFile file(path.c_str(), B_READ_ONLY);
		off_t offset;
		uint64 size;
		EXPECT_EQ(storage_private::find_elf_section(file._Fd(), ".resources", &offset, &size),
			B_ENTRY_NOT_FOUND)
			<< text;
	}
}

// Section tables that point outside the file are damage, never a read
// beyond it.
TEST_F(ResourcesTest, DamagedSectionTablesReadAsNoResources)
{
	std::vector<uint8> archive = storage_private::build_resource_archive({{'TEXT', 1, "a", {'x'}}});
	ElfImage image;
	// Makes three headers: 0 is the null section, 1 the resources and 2 the names, the numbers
	// used in the table below.
	image.sections = {{".resources", archive}};
	// Also sets fTable, which the damage functions use through image.
	const std::vector<uint8> good = image.Bytes();
	// The image is 64-bit by default, so offsets and sizes are 8 bytes wide. Names index 3 is the
	// first one out of range with three headers. Type 8 marks a section that occupies no bytes in
	// the file, so it counts as absent, not as damaged.
	struct Case {
		const char* label;
		std::function<void(std::vector<uint8>&)> damage;
		status_t status;
	} cases[] = {
		{"table past the end", [&](auto& b) { image.Put(b, image.TableOffsetField(), b.size(), 8); }, B_BAD_DATA},
		{"no table", [&](auto& b) { image.Put(b, image.TableOffsetField(), 0, 8); }, B_ENTRY_NOT_FOUND},
		{"odd entry size", [&](auto& b) { image.Put(b, image.EntrySizeField(), 56, 2); }, B_BAD_DATA},
		{"count past the end", [&](auto& b) { image.Put(b, image.CountField(), 60000, 2); }, B_BAD_DATA},
		{"names index past the count", [&](auto& b) { image.Put(b, image.NamesIndexField(), 3, 2); }, B_BAD_DATA},
		{"names past the end", [&](auto& b) { image.Put(b, image.SectionOffsetField(2), b.size(), 8); }, B_BAD_DATA},
		{"section past the end", [&](auto& b) { image.Put(b, image.SectionSizeField(1), b.size(), 8); }, B_BAD_DATA},
		{"section without bytes", [&](auto& b) { image.Put(b, image.SectionTypeField(1), 8, 4); }, B_ENTRY_NOT_FOUND},
		{"cut before the table", [&](auto& b) { b.resize(image.fTable + 10); }, B_BAD_DATA},
	};
	std::string path = fFolder + "/damaged";
	for (const Case& c : cases) {
		SCOPED_TRACE(c.label);
		// Damage goes into a fresh copy, so the cases do not add up.
		std::vector<uint8> bytes = good;
		c.damage(bytes);
		WriteBytes(path, bytes);
		BFile damaged(path.c_str(), B_READ_ONLY);
		std::vector<ResourceItem> items;
		// The lower function tells damage from absence; BResources shows both as a valid object
		// with no resources.
		EXPECT_EQ(storage_private::read_file_resources(damaged._Fd(), &items), c.status);
		BResources resources(&damaged);
		EXPECT_EQ(resources.InitCheck(), B_OK);
		EXPECT_EQ(resources.CountResources(), 0);
	}
	WriteBytes(path, good);
	// The same bytes without damage give one resource, so the zeros above come from the changes.
	BFile intact(path.c_str(), B_READ_ONLY);
	EXPECT_EQ(BResources(&intact).CountResources(), 1);
}

// Damaged archives: each change to a good archive must read as "none".
TEST_F(ResourcesTest, DamagedArchivesReadAsNoResources)
{
	// The data is "abc" and "x", 4 bytes together, which is where the index offset below comes
	// from.
	std::vector<ResourceItem> items = {{'TEXT', 128, "Page", {'a', 'b', 'c'}},
		{'strs', 0, "", {'x'}}};
	std::vector<uint8> good = storage_private::build_resource_archive(items);
	// The footer is the archive's last part, so it is found by counting back from the end.
	size_t footer = good.size() - storage_private::kResourceFooterSize;
	size_t index = 4;  // the data is 4 bytes long, the index follows
	// Writes the low byte first whatever the host's byte order, and only over bytes that exist.
	auto put64 = [](std::vector<uint8>& bytes, size_t at, uint64 value) {
		for (int i = 0; i < 8; i++)
			bytes[at + size_t(i)] = uint8(value >> (8 * i));
	};
	// A data size of 5 is too large at any offset, as the archive holds 4 bytes of data. Both size
	// fields of the archive are tried above and below the true value.
	struct Case {
		const char* label;
		std::function<void(std::vector<uint8>&)> damage;
	} cases[] = {
		{"bad magic", [&](auto& b) { b[footer] = 'X'; }},
		{"archive larger than its section", [&](auto& b) { put64(b, footer + 8, uint64(1) << 40); }},
		{"archive smaller than its section", [&](auto& b) { put64(b, footer + 8, good.size() - 1); }},
		{"archive smaller than its footer", [&](auto& b) { put64(b, footer + 8, 3); }},
		{"index past the footer", [&](auto& b) { put64(b, footer + 16, 1000); }},
		{"huge count", [&](auto& b) { b[footer + 24] = 0xff; b[footer + 27] = 0x7f; }},
		{"index changed", [&](auto& b) { b[index] ^= 1; }},
		{"data changed", [&](auto& b) { b[0] ^= 1; }},
		{"data offset past the data", [&](auto& b) { put64(b, index + 8, 1000); }},
		{"data size past the data", [&](auto& b) { put64(b, index + 16, 5); }},
		{"only the footer", [&](auto& b) { b.erase(b.begin(), b.begin() + ssize_t(footer)); }},
		{"cut short", [&](auto& b) { b.erase(b.begin(), b.begin() + 2); }},
		{"bytes after the footer", [&](auto& b) { b.push_back(0); }},
	};
	std::string path = fFolder + "/damaged";
	for (const Case& c : cases) {
		SCOPED_TRACE(c.label);
		ElfImage image;
		image.sections = {{".text", {0x90}}, {".resources", good}};
		// Changes the section's bytes before the image is built, so the ELF tables fit the damaged
		// length and only the archive is wrong.
		c.damage(image.sections[1].second);
		WriteBytes(path, image.Bytes());
		BFile damaged(path.c_str(), B_READ_ONLY);
		BResources resources(&damaged);
		EXPECT_EQ(resources.InitCheck(), B_OK);
		EXPECT_EQ(resources.CountResources(), 0);
		size_t size;
		EXPECT_EQ(resources.FindResource('TEXT', 128, &size), nullptr);
	}
	// The undamaged archive reads back whole, wherever its section lies.
	ElfImage image;
	image.sections = {{".text", {0x90}}, {".resources", good}};
	WriteBytes(path, image.Bytes());
	BFile intact(path.c_str(), B_READ_ONLY);
	BResources resources(&intact);
	EXPECT_EQ(resources.CountResources(), 2);
	// An archive that is not in a section is not found.
	WriteBytes(path, good);
	// The file is now the bare archive with no ELF header around it, so there is no section to
	// look in.
	BFile loose(path.c_str(), B_READ_ONLY);
	EXPECT_EQ(BResources(&loose).CountResources(), 0);
	// No file at all is an error, unlike a file without resources.
	EXPECT_EQ(BResources(nullptr).InitCheck(), B_BAD_VALUE);
}

}  // namespace
