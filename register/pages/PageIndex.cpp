#include "pages/PageIndex.h"

int ResolvePageTarget(int current, int target, bool hasKeywordProducts)
{
	if (target != kKeywordsPage || hasKeywordProducts)
		return target;
	return current < kKeywordsPage ? kOwnerPage : kSelectionPage;
}
