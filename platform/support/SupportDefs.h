/*
 * Gives the fixed-width integers short names and defines the ids, status and time types built on
 * them.
 */
#ifndef PLATFORM_SUPPORT_SUPPORTDEFS_H
#define PLATFORM_SUPPORT_SUPPORTDEFS_H

// Basic types and codes shared by every kit.

#include <cstddef>
#include <cstdint>
#include <sys/types.h>

#include <support/Errors.h>

typedef int8_t int8;
typedef uint8_t uint8;
typedef int16_t int16;
typedef uint16_t uint16;
typedef int32_t int32;
typedef uint32_t uint32;
typedef int64_t int64;
typedef uint64_t uint64;

// volatile makes neither an access atomic nor orders it between threads.
typedef volatile int8 vint8;
typedef volatile uint8 vuint8;
typedef volatile int16 vint16;
typedef volatile uint16 vuint16;
typedef volatile int32 vint32;
typedef volatile uint32 vuint32;
typedef volatile int64 vint64;
typedef volatile uint64 vuint64;

typedef unsigned char uchar;
typedef unsigned int uint;
typedef unsigned long ulong;
typedef unsigned short unichar;

typedef int32 status_t;
// A count of microseconds.
typedef int64 bigtime_t;
typedef uint32 type_code;
typedef uint32 perform_code;
typedef int32 thread_id;
typedef int32 team_id;
typedef int32 sem_id;
typedef int32 port_id;
typedef int32 area_id;

#ifndef B_EMPTY_STRING
#define B_EMPTY_STRING ""
#endif

#ifndef FALSE
#define FALSE 0
#endif
#ifndef TRUE
#define TRUE 1
#endif

constexpr size_t B_PAGE_SIZE = 4096;
// A marker as well as a value: BLocker compares against it and then waits without a deadline.
constexpr bigtime_t B_INFINITE_TIMEOUT = INT64_MAX;

// The chosen argument is evaluated twice, so pass nothing with side effects.
#define min_c(a, b) ((a) < (b) ? (a) : (b))
#define max_c(a, b) ((a) > (b) ? (a) : (b))

#endif
