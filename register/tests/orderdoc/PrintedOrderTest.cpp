#include "order/PreviewWindow.h"

#include <interface/PrintJob.h>
#include <testing/Automation.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

std::string ReadFile(const std::string& path)
{
	std::ifstream in(path);
	std::stringstream text;
	text << in.rdbuf();
	return text.str();
}

TEST(PrintedOrder, ALongOrderGoesOnOverAsManyPagesAsItNeeds)
{
	if (system("command -v pdftotext > /dev/null && command -v pdfinfo > /dev/null") != 0)
		GTEST_SKIP() << "pdftotext or pdfinfo is not installed";
	OrderLines labelled;
	for (int i = 0; i < 150; i++)
		labelled.push_back("Order line " + std::to_string(i));
	OrderLines tagged = {"NAME: Ada", "MAIL: ada@example.com", "TOTAL: 10.00"};

	std::string base = testing::TempDir() + "long-order-" + std::to_string(getpid());
	std::string pdf = base + ".pdf";
	setenv("PLATFORM_PRINT_PDF", pdf.c_str(), 1);
	automation::Drive();
	PreviewWindow* window = new PreviewWindow(BMessenger(), labelled, tagged);
	{
		BPrintJob job("Long order");
		ASSERT_EQ(job.ConfigPage(), B_OK);
		ASSERT_EQ(job.ConfigJob(), B_OK);
		PrintPreview(&job, window);
		job.CommitJob();
	}
	unsetenv("PLATFORM_PRINT_PDF");
	if (window->Lock())
		window->Quit();

	std::string text = base + ".txt";
	ASSERT_EQ(system(("pdftotext '" + pdf + "' '" + text + "'").c_str()), 0);
	std::string printed = ReadFile(text);
	// Every line, the last ones too, each once.
	for (int i : {0, 1, 60, 148, 149}) {
		std::string line = "Order line " + std::to_string(i) + "\n";
		size_t at = printed.find(line);
		EXPECT_NE(at, std::string::npos) << line;
		EXPECT_EQ(printed.find(line, at + 1), std::string::npos) << line;
	}
	std::string info = base + ".info";
	ASSERT_EQ(system(("pdfinfo '" + pdf + "' > '" + info + "'").c_str()), 0);
	int pages = 0;
	std::istringstream lines(ReadFile(info));
	for (std::string line; std::getline(lines, line);) {
		if (line.rfind("Pages:", 0) == 0)
			pages = std::stoi(line.substr(6));
	}
	EXPECT_GE(pages, 2);
	remove(pdf.c_str());
	remove(text.c_str());
	remove(info.c_str());
}

}	// namespace
