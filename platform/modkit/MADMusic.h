#ifndef PLATFORM_MODKIT_MADMUSIC_H
#define PLATFORM_MODKIT_MADMUSIC_H

#include <modkit/MADDefs.h>

struct MADDriverRec;
struct openmpt_module;

// One loaded music. A caller importing a file passes a value-initialised
// record (`new MADMusic()`); MADReleaseMusic frees it.
struct MADMusic {
	openmpt_module* module;
	MADDriverRec* driver;  // the driver it is attached to, if any
	double durationSeconds;
	char title[64];
	char format[5];
};

#endif
