// fuzz_make_seeds <corpus folder> <game folder> <order tool executable>
//
// Writes the first inputs of every fuzz target, made by our own writers and
// tools: flattened messages, resource archives, a settings record, replays,
// buyer settings, the order tool's product records, small music modules in the
// three formats and in the music kit's container, and copies of the data
// files that the content tool made in the game folder.

#include "base/NomPrefs.h"
#include "editor/MazeDocument.h"
#include "music/Module.h"
#include "replay/GameRecorder.h"
#include "replay/ReplayFile.h"
#include "settings/BuyerSettings.h"

#include <app/Message.h>
#include <storage/EntryRef.h>
#include <storage/File.h>
#include <storage/ResourceArchive.h>
#include <storage/Resources.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Fills one corpus subfolder per fuzz target, either from values built in memory or by copying
// files from the game folder. main sets the corpus path kept here before the seeding functions
// run, and both Seed overloads, SeedFrom and GameSeeds build their paths from it. Existing seeds
// of the same name are overwritten, so a second run refreshes the corpus.
std::string sCorpus;

void Seed(const std::string& target, const std::string& name, const void* data, size_t size)
{
	fs::create_directories(sCorpus + "/" + target);
	std::ofstream(sCorpus + "/" + target + "/" + name, std::ios::binary)
		.write(static_cast<const char*>(data), std::streamsize(size));
}

void Seed(const std::string& target, const std::string& name, const std::string& text)
{
	Seed(target, name, text.data(), text.size());
}

// Every file of a data folder (or the file itself) becomes a seed.
void SeedFrom(const std::string& target, const fs::path& source, size_t limit = 8)
{
	// The error_code overloads keep a missing source from throwing: the folder iterator is then
	// empty and no seed is made.
	std::error_code error;
	if (fs::is_regular_file(source, error)) {
		fs::create_directories(sCorpus + "/" + target);
		fs::copy_file(source, sCorpus + "/" + target + "/" + source.filename().string(),
			fs::copy_options::overwrite_existing, error);
		return;
	}
	// Counts directory entries, subfolders included, in whatever order the file system lists them,
	// so the limit doesn't pick particular files.
	size_t count = 0;
	for (const auto& entry : fs::directory_iterator(source, error)) {
		if (count++ >= limit)
			break;
		// A subfolder gets the default limit of 8 for itself, whatever the caller's limit was. Its
		// files land in the same flat target folder, where equal names replace each other.
		SeedFrom(target, entry.path());
	}
}

void MessageSeeds()
{
	BMessage simple('_KYD');
	simple.AddInt64("when", 123456);
	simple.AddInt32("key", 0x61);
	simple.AddString("bytes", "a");
	// Covers several field types, a name with two values ("s"), a file reference and a nested
	// message.
	BMessage full('full');
	full.AddBool("b", true);
	full.AddInt8("i8", -1);
	full.AddInt16("i16", 300);
	full.AddFloat("f", 1.5f);
	full.AddDouble("d", 2.25);
	full.AddString("s", "one");
	full.AddString("s", "two");
	entry_ref ref(1, 2, "name");
	ref.directory_path = "/folder";
	full.AddRef("refs", &ref);
	full.AddMessage("inner", &simple);
	for (const BMessage* message : {&simple, &full}) {
		std::vector<char> bytes(static_cast<size_t>(message->FlattenedSize()));
		message->Flatten(bytes.data(), ssize_t(bytes.size()));
		Seed("Message", message == &simple ? "key" : "full", bytes.data(), bytes.size());
	}
}

void ArchiveSeeds()
{
	std::vector<storage_private::ResourceItem> items = {
		{'TEXT', 128, "Help", {'H', 'i'}}, {'strs', 0, "", {'Z', 'e', 'l', 'k'}}};
	std::vector<uint8> archive = storage_private::build_resource_archive(items);
	Seed("ResourceArchive", "two", archive.data(), archive.size());
	std::vector<uint8> empty = storage_private::build_resource_archive({});
	Seed("ResourceArchive", "empty", empty.data(), empty.size());
}

void OrderToolSeeds(const char* executable)
{
	Seed("BuyerSettings", "full", FormatBuyerSettings("Ann Buyer", "ann@example.com\nann@example.org", "1 Main Street\nSpringfield"));
	Seed("BuyerSettings", "name only", std::string("Ann Buyer\n"));
	BFile file(executable, B_READ_ONLY);
	BResources resources(&file);
	size_t size = 0;
	if (const void* records = resources.LoadResource('pent', 128, &size))
		Seed("ProductRecords", "shipped", records, size);
	for (int32 i = 0; i < resources.CountResources(); i++) {
		type_code type;
		int32 id;
		const char* name;
		if (resources.GetResourceInfo(i, &type, &id, &name, &size) && type == 'pent')
			Seed("ProductRecords", "pent-" + std::to_string(id), resources.LoadResource(type, id, &size), size);
	}
	Seed("MailSettings", "example", std::string("account_name: Ann\nreply_to: ann@example.com\n"
												"smtp_host: mail.example.com\nsmtp_port: 587\nsmtp_security: starttls\n"));
}

// A replay of each play mode: waits, frames, a pause, a change of speed,
// two levels.
void ReplaySeeds()
{
	for (int16 mode : {1, 2}) {
		GameRecording start;
		start.playMode = mode;
		start.totalLevels = 3;
		start.rulesSeed = 7;
		start.levelsSeed = 8;
		GameRecorder recorder;
		recorder.Begin(start);
		uint8 maze[kMazeCells] = {};
		maze[8 * 20 + 8] = 47;
		recorder.LevelStarted(0, 0, maze);
		for (int i = 0; i < 4; i++)
			recorder.Tick(kTickGetReady, 0, 33333);
		for (int i = 0; i < 9; i++) {
			const TickKind kind = i < 3 ? kTickPaused : kTickFrame;
			recorder.Tick(kind, kind == kTickFrame ? int16(i % 5) : 0, i < 6 ? 33333 : 10000);
		}
		recorder.LevelStarted(0, 1, maze);
		recorder.Tick(kTickFrame, 1, 10000);
		recorder.Finish(10, 1, 0x5eed);
		std::vector<uint8> bytes = ReplayFile::Write(recorder.Recording());
		Seed("Replay", mode == 1 ? "linear" : "random", bytes.data(), bytes.size());
	}
}

void GameSeeds(const fs::path& game)
{
	NomPrefs* prefs = DefaultPrefs();
	std::string path = sCorpus + "/prefs.tmp";
	if (prefs != nullptr && WritePrefsFile(path.c_str(), *prefs) == B_OK) {
		fs::create_directories(sCorpus + "/Settings");
		fs::rename(path, sCorpus + "/Settings/defaults");
	}
	delete prefs;
	SeedFrom("GraphicsFile", game / "Nom Graphics");
	SeedFrom("GraphicsFile", game / "Nom Titles", 3);
	SeedFrom("LevelFile", game / "Nom Levels");
	Seed("MazeText", "starting maze", MazeDocument().Text());
	SeedFrom("AnimationSheet", game / "Nom Anim", 6);
	SeedFrom("SoundFile", game / "Nom Sounds", 4);
}

// A module of a few rows: every cell kind the writers know, over one or two
// short samples, so that each run of the reader is quick.
Module SmallModule(int channels, int rows, bool looped, bool twoSamples)
{
	Module module;
	module.title = "seed";
	for (int i = 0; i < channels; i++)
		module.channels.push_back({"ch" + std::to_string(i), i % 2 == 0 ? -0.5 : 0.5});
	for (int s = 0; s < (twoSamples ? 2 : 1); s++) {
		ModuleSample sample;
		sample.name = "s" + std::to_string(s);
		for (int frame = 0; frame < 32; frame++)
			sample.frames.push_back(int16_t((frame % 8 - 4) * 4000 * (s + 1)));
		if (looped) {
			sample.loopStart = 8;
			sample.loopLength = 16;
		}
		sample.releaseTicks = uint16_t(s * 3);
		module.samples.push_back(sample);
	}
	ModulePattern pattern;
	pattern.rows = rows;
	pattern.cells.resize(size_t(rows * channels));
	module.patterns.push_back(pattern);
	for (int row = 0; row < rows; row++) {
		for (int channel = 0; channel < channels; channel++) {
			ModuleCell& cell = module.Cell(0, row, channel);
			switch ((row + channel) % 4) {
				case 0:
					cell.key = int16_t(row % 12);
					cell.instrument = uint8_t(1 + row % module.samples.size());
					break;
				case 1:
					cell.volume = int8_t(row * 4 % 65);
					break;
				case 2:
					cell.vibrato = 0x42;
					break;
				default:
					cell.key = kKeyOff;
					break;
			}
		}
	}
	module.order = {0};
	return module;
}

// A module in the kit's own container: "MADH", its length, the module.
void ContainerSeed(const std::string& modulePath)
{
	std::ifstream file(modulePath, std::ios::binary);
	const std::string module{std::istreambuf_iterator<char>(file), {}};
	const uint32_t size = uint32_t(module.size());
	std::string container = "MADH";
	for (int shift : {24, 16, 8, 0})
		container += char(size >> shift & 0xFF);
	Seed("Module", fs::path(modulePath).stem().string() + ".madh", container + module);
}

// The module targets share their seeds: each shape in every format whose
// writer takes it (a MOD has four channels of 64 rows, an S3M 64 rows), and
// the smallest module in the kit's own container for the Module target.
void ModuleSeeds()
{
	struct Shape {
		const char* name;
		int channels, rows;
		bool looped, twoSamples;
	} shapes[] = {
		{"one", 1, 64, false, false},
		{"looped", 2, 16, true, false},
		{"two samples", 4, 64, true, true},
	};
	const std::string folder = sCorpus + "/Module/";
	fs::create_directories(folder);
	std::vector<std::string> names;
	for (const Shape& shape : shapes) {
		const Module module = SmallModule(shape.channels, shape.rows, shape.looped,
			shape.twoSamples);
		const std::string name = shape.name;
		if (shape.channels == 4 && shape.rows == 64 && WriteModFile(module, folder + name + ".mod"))
			names.push_back(name + ".mod");
		if (shape.rows == 64 && WriteS3mFile(module, folder + name + ".s3m"))
			names.push_back(name + ".s3m");
		if (WriteXmFile(module, folder + name + ".xm"))
			names.push_back(name + ".xm");
	}
	ContainerSeed(folder + "one.xm");
	fs::create_directories(sCorpus + "/ModuleExtent");
	for (const std::string& name : names)
		fs::copy_file(folder + name, sCorpus + "/ModuleExtent/" + name,
			fs::copy_options::overwrite_existing);
}

}  // namespace

int main(int argc, char** argv)
{
	if (argc != 4) {
		fprintf(stderr, "usage: fuzz_make_seeds <corpus folder> <game folder> <order tool>\n");
		return 2;
	}
	sCorpus = argv[1];
	MessageSeeds();
	ArchiveSeeds();
	OrderToolSeeds(argv[3]);
	GameSeeds(argv[2]);
	ReplaySeeds();
	ModuleSeeds();
	return 0;
}
