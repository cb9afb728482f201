#ifndef PLATFORM_STORAGE_RESOURCES_H
#define PLATFORM_STORAGE_RESOURCES_H

// The resources of a file: typed, numbered, named blobs that the resource
// compiler put into its resource section. A file without an archive, or with a damaged
// one, simply has no resources.

#include <storage/ResourceArchive.h>
#include <support/SupportDefs.h>

#include <vector>

class BFile;

class BResources {
public:
	BResources();
	explicit BResources(const BFile* file, bool clobber = false);
	virtual ~BResources();

	BResources(const BResources&) = delete;
	BResources& operator=(const BResources&) = delete;

	// Reads the file's resources; the file may be closed afterwards.
	// clobber (start empty) is accepted for compatibility: resources are
	// written by the resource compiler only.
	status_t SetTo(const BFile* file, bool clobber = false);
	void Unset();
	status_t InitCheck() const;

	// An allocated copy that the caller frees with free(); null when
	// missing. One zero byte follows the data (not counted in size), so
	// text resources read safely as C strings.
	void* FindResource(type_code type, int32 id, size_t* size) const;
	void* FindResource(type_code type, const char* name, size_t* size) const;
	// The data itself, owned by this object; null when missing.
	const void* LoadResource(type_code type, int32 id, size_t* size) const;
	const void* LoadResource(type_code type, const char* name, size_t* size) const;

	bool HasResource(type_code type, int32 id) const;
	bool HasResource(type_code type, const char* name) const;

	// By position among all resources, or among those of one type.
	bool GetResourceInfo(int32 index, type_code* type, int32* id, const char** name,
		size_t* size) const;
	bool GetResourceInfo(type_code type, int32 index, int32* id, const char** name,
		size_t* size) const;
	bool GetResourceInfo(type_code type, int32 index, int32* id, char** name, size_t* size) const;
	bool GetResourceInfo(type_code type, int32 id, const char** name, size_t* size) const;
	bool GetResourceInfo(type_code type, const char* name, int32* id, size_t* size) const;
	int32 CountResources() const;

private:
	const storage_private::ResourceItem* _Find(type_code type, int32 id) const;
	const storage_private::ResourceItem* _Find(type_code type, const char* name) const;
	static void* _Copy(const storage_private::ResourceItem* item, size_t* size);

	std::vector<storage_private::ResourceItem> fItems;
	status_t fStatus = B_NO_INIT;
};

#endif
