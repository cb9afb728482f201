/*
 * Builds the binary product records that the tests feed to ProductEntry. A RecordSpec collects the
 * field values through chained setters, MakeRecord lays them out at fixed offsets in a zeroed
 * buffer, and MakeEntry parses that buffer into an entry. The offsets are plain numbers here, so a
 * change to the record layout must be made here too.
 */
#pragma once

#include "order/ProductEntry.h"

#include <cstring>
#include <string>
#include <vector>

// Describes one 'pent' record field by field, as the resource stores it.
struct RecordSpec {
	RecordSpec& Name(const std::string& value)
	{
		name = value;
		return *this;
	}
	RecordSpec& By(const std::string& value)
	{
		author = value;
		return *this;
	}
	RecordSpec& Code(const std::string& value)
	{
		code = value;
		return *this;
	}
	RecordSpec& Price(int32 value)
	{
		userPrice = value;
		return *this;
	}
	RecordSpec& Site(int32 value)
	{
		sitePrice = value;
		return *this;
	}
	RecordSpec& World(int32 value)
	{
		worldPrice = value;
		return *this;
	}
	// The index must be a RecordFlag value, 0 to 4, as it goes straight into the array.
	RecordSpec& Flag(int index, uint8 value = 1)
	{
		flags[index] = value;
		return *this;
	}
	RecordSpec& Comment(const std::string& value)
	{
		comment = value;
		return *this;
	}
	RecordSpec& Keyword(const std::string& value)
	{
		keyword = value;
		return *this;
	}
	RecordSpec& Breaks(const std::string& value)
	{
		extension = value;
		return *this;
	}

	std::string name = "Product";
	std::string author = "Author";
	std::string code = "CODE";
	int32 userPrice = 0;
	int32 sitePrice = 0;
	int32 worldPrice = 0;
	uint8 flags[5] = {0, 0, 0, 0, 0};
	std::string comment;
	std::string keyword;
	std::string extension;
};

// The five flags in record order.
enum RecordFlag {
	// Each value is the index of its byte in flags, so kPostalFlag, 2, lands at byte 108 + 2 = 110
	// of the record.
	kResponseFlag,
	kEMailFlag,
	kPostalFlag,
	kCodeFlag,
	kKeywordFlag
};

// Cuts a text that is too long and adds no terminator: a shorter one is ended by the zeros already
// in the record, and one that fills its field has none.
inline void PutText(std::vector<uint8>& record, size_t offset, size_t width,
	const std::string& text)
{
	memcpy(record.data() + offset, text.data(), std::min(width, text.size()));
}

// Stores the lowest byte first on any machine: 300, or 0x12C, becomes 2C 01 00 00.
inline void PutInt32(std::vector<uint8>& record, size_t offset, int32 value)
{
	for (int i = 0; i < 4; i++)
		record[offset + i] = (uint8)((uint32)value >> (8 * i));
}

inline std::vector<uint8> MakeRecord(const RecordSpec& recipe)
{
	std::vector<uint8> record(ProductEntry::kRecordSize, 0);
	PutText(record, 0, 32, recipe.name);
	PutText(record, 32, 32, recipe.author);
	PutText(record, 64, 32, recipe.code);
	PutInt32(record, 96, recipe.userPrice);
	PutInt32(record, 100, recipe.sitePrice);
	PutInt32(record, 104, recipe.worldPrice);
	memcpy(record.data() + 108, recipe.flags, 5);
	PutText(record, 113, 32, recipe.comment);
	PutText(record, 145, 64, recipe.keyword);
	PutText(record, 209, 67, recipe.extension);
	return record;
}

inline std::unique_ptr<ProductEntry> MakeEntry(const RecordSpec& recipe)
{
	// The buffer is gone once this returns, so an entry must not keep pointers into it.
	std::vector<uint8> record = MakeRecord(recipe);
	return std::make_unique<ProductEntry>(record.data());
}
