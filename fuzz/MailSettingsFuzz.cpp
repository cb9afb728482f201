// The platform's mail settings file.

#include <mail/MailSettings.h>

// Parses the input as mail settings text twice, once for each private-file flag, and derives port
// and outbox from both results.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	std::string text(reinterpret_cast<const char*>(data), size);
	for (bool filePrivate : {false, true}) {
		MailSettings settings = MailSettings::Parse(text, filePrivate);
		settings.EffectivePort();
		settings.EffectiveOutbox();
	}
	return 0;
}
