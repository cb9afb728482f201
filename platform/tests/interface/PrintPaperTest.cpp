/*
 * Checks that the system's short and long names for a paper lead to the paper offered under our
 * name, and that other names give nullptr.
 */
#include <interface/PrintPaper.h>

#include <gtest/gtest.h>

#include <string>

TEST(PrintPaper, TheSystemsNamesOfAPaperAreOurs)
{
	// Case is ignored, but the name must match whole: "a4 " with its blank finds nothing.
	const struct {
		const char* system;
		const char* ours;  // nullptr: none we offer
	} cases[] = {
		{"a4", "A4"},
		{"A4", "A4"},
		{"iso_a4_210x297mm", "A4"},
		{"letter", "Letter"},
		{"na_letter_8.5x11in", "Letter"},
		{"legal", "Legal"},
		{"na_legal_8.5x14in", "Legal"},
		{"iso_a5_148x210mm", nullptr},
		{"", nullptr},
		{"a4 ", nullptr},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.system);
		const PrintPaper* paper = PrintPaper::ForSystemName(c.system);
		if (c.ours == nullptr)
			EXPECT_EQ(paper, nullptr);
		else
			EXPECT_EQ(paper != nullptr ? std::string(paper->name) : "(none)", c.ours);
	}
}
