#ifndef TOOLS_MKCONTENT_SOUND_BYTESINK_H
#define TOOLS_MKCONTENT_SOUND_BYTESINK_H

#include <cstdint>
#include <string>
#include <vector>

// Builds a file image byte by byte in either byte order.
class ByteSink {
public:
	void Byte(uint8_t value) { fBytes.push_back(value); }
	void Big16(uint16_t value);
	void Big32(uint32_t value);
	void Little16(uint16_t value);
	void Little32(uint32_t value);
	// text cut or padded with zeros to exactly width bytes
	void FixedText(const std::string& text, size_t width);
	void Zeros(size_t count) { fBytes.insert(fBytes.end(), count, 0); }
	void PadTo(size_t multiple);

	size_t Size() const { return fBytes.size(); }
	void PatchByte(size_t at, uint8_t value) { fBytes[at] = value; }
	void PatchLittle16(size_t at, uint16_t value);
	const std::vector<uint8_t>& Bytes() const { return fBytes; }

	bool WriteTo(const std::string& path) const;

private:
	std::vector<uint8_t> fBytes;
};

#endif
