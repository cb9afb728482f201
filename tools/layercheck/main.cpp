// layercheck PLATFORM PROGRAM...
// Fails when a folder of a tree (a kit of the platform, a subsystem of a
// program) includes a folder that does not come before it in the tree's
// layers.txt, the list the build links by, or a folder is missing from that
// list; or when a program has a header of the same path as a platform
// header: a program's include path comes first, so it would hide the
// platform's.
#include "IncludeGraph.h"
#include "LayerList.h"

#include <cstdio>

namespace {

const std::set<std::string> kNoLayers = {"tests", "content", "resources"};

bool ReportAgainstOrder(const char* root, const IncludeGraph& graph, const LayerList& layers)
{
	const std::vector<LayerFault> faults = layers.Check(graph);
	for (const LayerFault& fault : faults) {
		if (fault.to.empty()) {
			std::fprintf(stderr, "%s: the folder %s is not in layers.txt\n", root,
				fault.from.c_str());
			continue;
		}
		std::fprintf(stderr, "%s: %s includes %s, which layers.txt puts above it: %s", root,
			fault.from.c_str(), fault.to.c_str(), fault.files.front().c_str());
		if (fault.files.size() > 1)
			std::fprintf(stderr, " and %zu more", fault.files.size() - 1);
		std::fprintf(stderr, "\n");
	}
	return faults.empty();
}

bool CheckTree(const char* root, const IncludeGraph& graph)
{
	LayerList layers;
	if (!layers.Read(std::filesystem::path(root) / "layers.txt")) {
		std::fprintf(stderr, "%s: cannot read layers.txt\n", root);
		return false;
	}
	return ReportAgainstOrder(root, graph, layers);
}

bool ReportShadows(const char* root, const IncludeGraph& program,
	const IncludeGraph& platform)
{
	const auto hiding = program.HeadersHiding(platform);
	for (const std::string& header : hiding) {
		std::fprintf(stderr, "%s/%s hides the platform's <%s>\n", root, header.c_str(),
			header.c_str());
	}
	return hiding.empty();
}

}  // namespace

int main(int argc, char** argv)
{
	if (argc < 2) {
		std::fprintf(stderr, "usage: layercheck PLATFORM [PROGRAM...]\n");
		return 2;
	}
	IncludeGraph platform = IncludeGraph::Read(argv[1], kNoLayers);
	bool clean = CheckTree(argv[1], platform);
	for (int i = 2; i < argc; i++) {
		IncludeGraph program = IncludeGraph::Read(argv[i], kNoLayers);
		clean = CheckTree(argv[i], program) && clean;
		clean = ReportShadows(argv[i], program, platform) && clean;
	}
	return clean ? 0 : 1;
}
