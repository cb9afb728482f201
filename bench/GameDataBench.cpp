// The background world's block operations on one cell-sized square of the big
// layout. The first benchmark, memcpy of the same bytes row by row, is the
// baseline the others are read against.

#include "data/NomBitmap.h"

#include <interface/Bitmap.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

const int32 kCell = 36;
const int16 kX = 403;  // an odd column, as sprites have
const int16 kY = 211;

struct World {
	World()
		: bitmap(BRect(0, 0, 799, 599), B_CMAP8),
		  frame(BRect(0, 0, kCell - 1, kCell - 1), B_CMAP8),
		  buffer(kCell * kCell / 4)
	{
		uint8* bits = static_cast<uint8*>(bitmap.Bits());
		for (int32 i = 0; i < bitmap.BitsLength(); i++)
			bits[i] = uint8(i * 7);
		uint8* frameBits = static_cast<uint8*>(frame.Bits());
		for (int32 i = 0; i < kCell * kCell; i++)
			frameBits[i] = i % 3 == 0 ? B_TRANSPARENT_8_BIT : uint8(i);
	}

	NomBitmap bitmap;
	BBitmap frame;
	std::vector<uint32> buffer;
};

void BM_MemcpyCell(benchmark::State& state)
{
	World world;
	uint8* bits = static_cast<uint8*>(world.bitmap.Bits());
	const int32 bytesPerRow = world.bitmap.BytesPerRow();
	uint8* packed = reinterpret_cast<uint8*>(world.buffer.data());
	// The row length is not known to the compiler, as in the operations.
	size_t rowBytes = kCell;
	benchmark::DoNotOptimize(rowBytes);
	for (auto _ : state) {
		for (int32 row = 0; row < kCell; row++)
			memcpy(packed + row * kCell, bits + (kY + row) * bytesPerRow + kX, rowBytes);
		benchmark::ClobberMemory();
	}
}

void BM_SaveBlock(benchmark::State& state)
{
	World world;
	for (auto _ : state) {
		world.bitmap.SaveBlock(kX, kY, kCell / 4, kCell, world.buffer.data());
		benchmark::ClobberMemory();
	}
}

void BM_RestoreBlock(benchmark::State& state)
{
	World world;
	for (auto _ : state) {
		world.bitmap.RestoreBlock(kX, kY, kCell / 4, kCell, world.buffer.data());
		benchmark::ClobberMemory();
	}
}

void BM_BlitMasked(benchmark::State& state)
{
	World world;
	const BRect cell(0, 0, kCell - 1, kCell - 1);
	for (auto _ : state) {
		world.bitmap.BlitMasked(&world.frame, cell, BPoint(kX, kY));
		benchmark::ClobberMemory();
	}
}

}  // namespace

BENCHMARK(BM_MemcpyCell);
BENCHMARK(BM_SaveBlock);
BENCHMARK(BM_RestoreBlock);
BENCHMARK(BM_BlitMasked);
