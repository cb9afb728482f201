// The background world's block operations on one cell-sized square, each
// reported as a ratio to memcpy of the same bytes, row by row, measured in
// the same run ("x_memcpy": 1.0 means as fast as memcpy).

#include "data/NomBitmap.h"

#include <interface/Bitmap.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

namespace {

const int32 kCell = 36;			// the big layout's cell
const int16 kX = 403;			// an odd column, as sprites have
const int16 kY = 211;

struct World {
	World()
		:
		bitmap(BRect(0, 0, 799, 599), B_CMAP8),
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

// Nanoseconds of one call of the operation, over many calls.
template<typename Operation>
double NanosPerCall(Operation operation, int64_t calls)
{
	const auto start = std::chrono::steady_clock::now();
	for (int64_t i = 0; i < calls; i++) {
		operation();
		benchmark::ClobberMemory();
	}
	const std::chrono::duration<double, std::nano> spent
		= std::chrono::steady_clock::now() - start;
	return spent.count() / double(calls);
}

// memcpy of the square's rows between the world and a packed buffer.
double MemcpyBaseline(World& world)
{
	uint8* bits = static_cast<uint8*>(world.bitmap.Bits());
	const int32 bytesPerRow = world.bitmap.BytesPerRow();
	uint8* packed = reinterpret_cast<uint8*>(world.buffer.data());
	return NanosPerCall([&] {
		for (int32 row = 0; row < kCell; row++)
			memcpy(packed + row * kCell, bits + (kY + row) * bytesPerRow + kX, kCell);
	}, 200000);
}

template<typename Operation>
void Measure(benchmark::State& state, World& world, Operation operation)
{
	const double baseline = MemcpyBaseline(world);
	int64_t calls = 0;
	const auto start = std::chrono::steady_clock::now();
	for (auto _ : state) {
		operation();
		benchmark::ClobberMemory();
		calls++;
	}
	const std::chrono::duration<double, std::nano> spent
		= std::chrono::steady_clock::now() - start;
	state.counters["x_memcpy"] = spent.count() / double(calls) / baseline;
	state.SetBytesProcessed(calls * kCell * kCell);
}

void BM_SaveBlock(benchmark::State& state)
{
	World world;
	Measure(state, world, [&] {
		world.bitmap.SaveBlock(kX, kY, kCell / 4, kCell, world.buffer.data());
	});
}

void BM_RestoreBlock(benchmark::State& state)
{
	World world;
	Measure(state, world, [&] {
		world.bitmap.RestoreBlock(kX, kY, kCell / 4, kCell, world.buffer.data());
	});
}

void BM_BlitMasked(benchmark::State& state)
{
	World world;
	const BRect cell(0, 0, kCell - 1, kCell - 1);
	Measure(state, world, [&] {
		world.bitmap.BlitMasked(&world.frame, cell, BPoint(kX, kY));
	});
}

}	// namespace

BENCHMARK(BM_SaveBlock);
BENCHMARK(BM_RestoreBlock);
BENCHMARK(BM_BlitMasked);

BENCHMARK_MAIN();
