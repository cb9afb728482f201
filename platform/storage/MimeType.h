#ifndef PLATFORM_STORAGE_MIMETYPE_H
#define PLATFORM_STORAGE_MIMETYPE_H

// A file type ("supertype/subtype", or a supertype alone) and its entry in
// the type registry of this system: a text file "MIME types" in the
// "platform" folder of the user's settings, one installed type a line.
// Types compare without regard to case.

#include <support/SupportDefs.h>

#include <string>

class BMimeType {
public:
	BMimeType();
	explicit BMimeType(const char* type);
	virtual ~BMimeType();

	status_t SetTo(const char* type);
	void Unset();
	status_t InitCheck() const;
	const char* Type() const;  // null when not initialised

	bool IsValid() const;
	bool IsSupertypeOnly() const;
	status_t GetSupertype(BMimeType* supertype) const;
	bool operator==(const BMimeType& other) const;
	bool operator==(const char* type) const;

	bool IsInstalled() const;
	status_t Install();
	status_t Delete();

	static bool IsValid(const char* type);

private:
	std::string fType;
	status_t fStatus = B_NO_INIT;
};

#endif
