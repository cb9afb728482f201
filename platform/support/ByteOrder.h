/*
 * Reverses the bytes of integers and floating-point values, and picks at compile time whether a
 * conversion needs that. The swap functions always reverse; the maybe templates do so only when
 * their Swap argument is true. The macros set Swap by comparing the host's order with the order
 * named in the macro.
 */
#ifndef PLATFORM_SUPPORT_BYTEORDER_H
#define PLATFORM_SUPPORT_BYTEORDER_H

// Conversions between the host's byte order and the big-endian and
// little-endian orders of files.

#include <support/SupportDefs.h>

#include <bit>
#include <cstring>

namespace byte_order {

// Any host that is not big-endian is treated as little-endian.
constexpr bool kHostIsBig = std::endian::native == std::endian::big;

// The operands widen to int, so the cast must drop the bits shifted past 16: 0x1234 gives
// 0x123412, then 0x3412.
constexpr uint16 swap16(uint16 v) { return uint16((v >> 8) | (v << 8)); }
constexpr uint32 swap32(uint32 v)
{
	// The masks keep one middle byte each, so 0x11223344 becomes 0x11, 0x2200, 0x330000 and
	// 0x44000000, joined as 0x44332211.
	return (v >> 24) | ((v >> 8) & 0xff00u) | ((v << 8) & 0xff0000u) | (v << 24);
}
constexpr uint64 swap64(uint64 v)
{
	// Each half is reversed and the halves trade places: the low word, once swapped, becomes the
	// high word.
	return (uint64(swap32(uint32(v))) << 32) | swap32(uint32(v >> 32));
}

inline float swap_float(float v)
{
	// The bits are reversed as an integer, because shifts do not work on a float and memcpy avoids
	// breaking the aliasing rules.
	uint32 bits;
	memcpy(&bits, &v, sizeof(bits));
	bits = swap32(bits);
	memcpy(&v, &bits, sizeof(bits));
	return v;
}

inline double swap_double(double v)
{
	uint64 bits;
	memcpy(&bits, &v, sizeof(bits));
	bits = swap64(bits);
	memcpy(&v, &bits, sizeof(bits));
	return v;
}

template <bool Swap>
constexpr uint16 maybe16(uint16 v)
{
	return Swap ? swap16(v) : v;
}
template <bool Swap>
constexpr uint32 maybe32(uint32 v)
{
	return Swap ? swap32(v) : v;
}
template <bool Swap>
constexpr uint64 maybe64(uint64 v)
{
	return Swap ? swap64(v) : v;
}
template <bool Swap>
inline float maybe_float(float v)
{
	return Swap ? swap_float(v) : v;
}
template <bool Swap>
inline double maybe_double(double v)
{
	return Swap ? swap_double(v) : v;
}

}  // namespace byte_order

// The integer macros cast to unsigned first, so a negative value is handled as its bit pattern and
// the result is unsigned.
#define B_SWAP_INT16(v) byte_order::swap16(uint16(v))
#define B_SWAP_INT32(v) byte_order::swap32(uint32(v))
#define B_SWAP_INT64(v) byte_order::swap64(uint64(v))
#define B_SWAP_FLOAT(v) byte_order::swap_float(v)
#define B_SWAP_DOUBLE(v) byte_order::swap_double(v)

// These expand to C++ expressions, so they work in code but not in an #if.
#define B_HOST_IS_BENDIAN (byte_order::kHostIsBig ? 1 : 0)
#define B_HOST_IS_LENDIAN (byte_order::kHostIsBig ? 0 : 1)

#define B_BENDIAN_TO_HOST_INT16(v) byte_order::maybe16<!byte_order::kHostIsBig>(uint16(v))
#define B_BENDIAN_TO_HOST_INT32(v) byte_order::maybe32<!byte_order::kHostIsBig>(uint32(v))
#define B_BENDIAN_TO_HOST_INT64(v) byte_order::maybe64<!byte_order::kHostIsBig>(uint64(v))
#define B_BENDIAN_TO_HOST_FLOAT(v) byte_order::maybe_float<!byte_order::kHostIsBig>(v)
#define B_BENDIAN_TO_HOST_DOUBLE(v) byte_order::maybe_double<!byte_order::kHostIsBig>(v)
// Reversing bytes twice restores them, so the same operation serves both directions.
#define B_HOST_TO_BENDIAN_INT16(v) B_BENDIAN_TO_HOST_INT16(v)
#define B_HOST_TO_BENDIAN_INT32(v) B_BENDIAN_TO_HOST_INT32(v)
#define B_HOST_TO_BENDIAN_INT64(v) B_BENDIAN_TO_HOST_INT64(v)
#define B_HOST_TO_BENDIAN_FLOAT(v) B_BENDIAN_TO_HOST_FLOAT(v)
#define B_HOST_TO_BENDIAN_DOUBLE(v) B_BENDIAN_TO_HOST_DOUBLE(v)

// Here the swap happens on big-endian hosts, the opposite of the group above.
#define B_LENDIAN_TO_HOST_INT16(v) byte_order::maybe16<byte_order::kHostIsBig>(uint16(v))
#define B_LENDIAN_TO_HOST_INT32(v) byte_order::maybe32<byte_order::kHostIsBig>(uint32(v))
#define B_LENDIAN_TO_HOST_INT64(v) byte_order::maybe64<byte_order::kHostIsBig>(uint64(v))
#define B_LENDIAN_TO_HOST_FLOAT(v) byte_order::maybe_float<byte_order::kHostIsBig>(v)
#define B_LENDIAN_TO_HOST_DOUBLE(v) byte_order::maybe_double<byte_order::kHostIsBig>(v)
#define B_HOST_TO_LENDIAN_INT16(v) B_LENDIAN_TO_HOST_INT16(v)
#define B_HOST_TO_LENDIAN_INT32(v) B_LENDIAN_TO_HOST_INT32(v)
#define B_HOST_TO_LENDIAN_INT64(v) B_LENDIAN_TO_HOST_INT64(v)
#define B_HOST_TO_LENDIAN_FLOAT(v) B_LENDIAN_TO_HOST_FLOAT(v)
#define B_HOST_TO_LENDIAN_DOUBLE(v) B_LENDIAN_TO_HOST_DOUBLE(v)

#endif
