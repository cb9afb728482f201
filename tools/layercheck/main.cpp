// layercheck PLATFORM PROGRAM...
// Fails when the kits of the platform, or the folders of a program, include
// each other in a circle, or when a program has a header of the same path as
// a platform header: a program's include path comes first, so it would hide
// the platform's.
#include "IncludeGraph.h"

#include <cstdio>

namespace {

const std::set<std::string> kNoLayers = {"tests", "content", "resources"};

bool ReportCircles(const char* root, const IncludeGraph& graph)
{
	bool clean = true;
	for (const auto& circle : graph.Circles()) {
		clean = false;
		std::string text;
		for (const std::string& folder : circle)
			text += (text.empty() ? "" : ", ") + folder;
		std::fprintf(stderr, "%s: folders include each other in a circle: %s\n", root,
			text.c_str());
		const std::set<std::string> members(circle.begin(), circle.end());
		for (const std::string& from : circle) {
			for (const std::string& to : graph.Includes(from)) {
				if (members.count(to) == 0)
					continue;
				auto files = graph.Witnesses(from, to);
				std::fprintf(stderr, "    %s -> %s: %s", from.c_str(), to.c_str(),
					files.front().c_str());
				if (files.size() > 1)
					std::fprintf(stderr, " and %zu more", files.size() - 1);
				std::fprintf(stderr, "\n");
			}
		}
	}
	return clean;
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

}	// namespace

int main(int argc, char** argv)
{
	if (argc < 2) {
		std::fprintf(stderr, "usage: layercheck PLATFORM [PROGRAM...]\n");
		return 2;
	}
	IncludeGraph platform = IncludeGraph::Read(argv[1], kNoLayers);
	bool clean = ReportCircles(argv[1], platform);
	for (int i = 2; i < argc; i++) {
		IncludeGraph program = IncludeGraph::Read(argv[i], kNoLayers);
		clean = ReportCircles(argv[i], program) && clean;
		clean = ReportShadows(argv[i], program, platform) && clean;
	}
	return clean ? 0 : 1;
}
