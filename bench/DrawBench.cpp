// Drawing an 8-bit palette bitmap into a window, as the game's frames do,
// against a plain memcpy of the same bytes (the baseline, first). Each draw
// benchmark also reports "vs_memcpy": its time over a memcpy of its own
// bytes measured in the same run.

#include <interface/Bitmap.h>
#include <interface/View.h>
#include <interface/Window.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Windows of a benchmark live in memory only.
const bool sHeadless = [] { return setenv("PLATFORM_BACKEND", "headless", 0) == 0; }();

double MemcpyNanoseconds(size_t bytes)
{
	std::vector<uint8> from(bytes, 7), to(bytes);
	const int rounds = int(std::max<size_t>(20, 20000000 / std::max<size_t>(bytes, 1)));
	auto start = std::chrono::steady_clock::now();
	for (int i = 0; i < rounds; i++) {
		std::memcpy(to.data(), from.data(), bytes);
		benchmark::DoNotOptimize(to.data());
		benchmark::ClobberMemory();
	}
	std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
	return elapsed.count() / rounds;
}

// Time of one iteration of the loop that began at start, over a memcpy of
// the same number of bytes.
void ReportRatio(benchmark::State& state, std::chrono::steady_clock::time_point start,
	size_t bytes)
{
	std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
	const double perIteration = elapsed.count() / double(std::max<int64>(1, state.iterations()));
	state.counters["vs_memcpy"] = perIteration / MemcpyNanoseconds(bytes);
}

struct Scene {
	BWindow* window;
	BView* view;
	BBitmap bitmap;

	Scene(int32 width, int32 height)
		: bitmap(BRect(0, 0, width - 1, height - 1), B_CMAP8)
	{
		window = new BWindow(BRect(0, 0, 799, 599), "Bench", B_TITLED_WINDOW, 0);
		view = new BView(window->Bounds(), "view", B_FOLLOW_ALL, B_WILL_DRAW);
		window->AddChild(view);
		uint8* bits = static_cast<uint8*>(bitmap.Bits());
		for (int32 i = 0; i < bitmap.BitsLength(); i++)
			bits[i] = uint8(i * 7);
	}
	~Scene()
	{
		window->Quit();	 // never shown: deleted at once, by its maker
	}
};

void BM_MemcpyBaseline(benchmark::State& state)
{
	const size_t bytes = 800 * 600;
	std::vector<uint8> from(bytes, 7), to(bytes);
	for (auto _ : state) {
		std::memcpy(to.data(), from.data(), bytes);
		benchmark::DoNotOptimize(to.data());
		benchmark::ClobberMemory();
	}
	state.SetBytesProcessed(int64(state.iterations()) * int64(bytes));
}
BENCHMARK(BM_MemcpyBaseline);

void BM_DrawBitmapAsync(benchmark::State& state)
{
	const int32 width = int32(state.range(0)), height = int32(state.range(1));
	Scene scene(width, height);
	const BRect area = scene.bitmap.Bounds();
	const auto start = std::chrono::steady_clock::now();
	for (auto _ : state)
		scene.view->DrawBitmapAsync(&scene.bitmap, area, area);
	ReportRatio(state, start, size_t(width) * height);
}
BENCHMARK(BM_DrawBitmapAsync)->Args({36, 36})->Args({800, 600});

// One cell of a big palette bitmap drawn at twice its size: only the cell's
// pixels should cost anything, not the whole bitmap's.
void BM_DrawBitmapScaledPart(benchmark::State& state)
{
	Scene scene(800, 600);
	const BRect cell(100, 100, 135, 135);
	const auto start = std::chrono::steady_clock::now();
	for (auto _ : state)
		scene.view->DrawBitmapAsync(&scene.bitmap, cell, BRect(10, 10, 81, 81));
	ReportRatio(state, start, 72 * 72 * 4);
}
BENCHMARK(BM_DrawBitmapScaledPart);

// One changed cell shown: drawn, then handed to the display server.
void BM_PresentSmallRegion(benchmark::State& state)
{
	Scene scene(36, 36);
	const BRect area = scene.bitmap.Bounds();
	const auto start = std::chrono::steady_clock::now();
	for (auto _ : state) {
		scene.view->DrawBitmapAsync(&scene.bitmap, area, area.OffsetByCopy(100, 100));
		scene.view->Flush();
	}
	ReportRatio(state, start, 36 * 36);
}
BENCHMARK(BM_PresentSmallRegion);

}  // namespace
