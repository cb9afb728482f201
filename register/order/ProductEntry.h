#pragma once

#include <support/Locker.h>
#include <support/SupportDefs.h>

#include <memory>
#include <string>
#include <vector>

class LicenseWindow;

// One product the order tool sells, built from a 'pent' record. The licence
// window runs on its own thread, so quantities, bonus, prices and the window
// pointer are read and written only with lock held; the strings belong to
// whichever window owns their field at the time.
class ProductEntry {
public:
	// The fixed size of one 'pent' record.
	static constexpr size_t kRecordSize = 276;

	explicit ProductEntry(const uint8* record);

	// Some licence of this product is chosen. Caller holds lock.
	bool IsSelected() const;

	// Price of one single-user licence at this quantity (0 counts as 1).
	// Caller holds lock.
	int32 UnitPrice(int32 quantity) const;

	// What the single-user licences cost. Caller holds lock.
	int32 UserLicenceCost() const;

	// Everything chosen of this product, in whole US dollars; takes the lock.
	int32 Cost();

	std::string name;
	std::string author;
	std::string comment;
	std::string userComment;
	std::string productCode;
	std::string keyword;
	std::string priceBreakText;

	int32 userPrice = 0;
	int32 sitePrice = 0;
	int32 worldPrice = 0;

	int32 userQuantity = 0;
	int32 siteQuantity = 0;
	int32 worldQuantity = 0;
	int32 bonus = 0;

	int32 responseRequired = 0;
	int32 eMailRequired = 0;
	int32 postalRequired = 0;
	int32 codeRequired = 0;
	int32 keywordRequired = 0;

	LicenseWindow* licenseWindow = nullptr;
	BLocker lock;
};

typedef std::vector<std::unique_ptr<ProductEntry>> ProductEntryList;

// One entry per whole record of a 'pent' resource; a trailing partial record
// is ignored.
ProductEntryList ProductEntriesFromData(const void* data, size_t size);

// The products of the application's own 'pent' resource; empty when it has none.
ProductEntryList LoadProductEntries();
