/*
 * Checks where ResolvePageTarget lands when a move aims at the keywords page, with and without
 * keyword products.
 */
#include "pages/PageIndex.h"

#include <gtest/gtest.h>

namespace {

TEST(PageMoves, KeywordsPageIsPassedOverBothWays)
{
	// Without them, a move from before the keywords page goes on to the owner page, and one from
	// after it to selection.
	struct Case {
		int current, target;
		bool keywordProducts;
		int landing;
	} cases[] = {
		{kSelectionPage, kKeywordsPage, false, kOwnerPage},
		{kOwnerPage, kKeywordsPage, false, kSelectionPage},
		{kIntroductionPage, kKeywordsPage, false, kOwnerPage},
		{kTransmissionPage, kKeywordsPage, false, kSelectionPage},
		{kSelectionPage, kKeywordsPage, true, kKeywordsPage},
		{kOwnerPage, kKeywordsPage, true, kKeywordsPage},
		{kSelectionPage, kOwnerPage, false, kOwnerPage},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
		EXPECT_EQ(ResolvePageTarget(c.current, c.target, c.keywordProducts), c.landing);
	}
}

}  // namespace
