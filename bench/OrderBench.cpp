// A ten-product card order composed in both forms, its tagged form encoded
// as barcode texts and the barcodes drawn into a hidden window's view, as
// the preview and the printout do; then an order of 150 products printed
// into a PDF file, every page. The baseline (first) builds a string of the
// same bytes as both composed forms from ready lines.

#include "order/Barcode.h"
#include "order/Code39.h"
#include "order/ComposeOrder.h"
#include "order/PaymentMethods.h"
#include "windows/DrawBarcode.h"
#include "windows/PreviewWindow.h"

#include <interface/PrintJob.h>
#include <interface/View.h>
#include <interface/Window.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

const int32 kProducts = 10;
const int32 kPrintedProducts = 150;

// One 'pent' record: name, author, code, then the user price.
std::unique_ptr<ProductEntry> MakeProduct(int32 index)
{
	// Three 32-byte text fields at offsets 0, 32 and 64, then the price byte at 96. The zero fill
	// leaves the unused rest of the record defined, and snprintf keeps each text terminated within
	// its field.
	uint8 record[ProductEntry::kRecordSize] = {};
	snprintf((char*)record, 32, "Product Number %ld", (long)index);
	snprintf((char*)record + 32, 32, "Author %ld", (long)index);
	snprintf((char*)record + 64, 32, "P%03ld", (long)index);
	record[96] = (uint8)(10 + index);
	auto entry = std::make_unique<ProductEntry>(record);
	// The quantities vary by index: the user quantity cycles through 1, 2, 3, and products 0, 4
	// and 8 also get a site quantity of 1. Product 4, for example, has 2 and 1.
	entry->userQuantity = 1 + index % 3;
	entry->siteQuantity = index % 4 == 0 ? 1 : 0;
	entry->userComment = "Please send the manual as well, and thank the author for the fine work.";
	return entry;
}

struct Order {
	ProductEntryList products;
	OrderData data;

	explicit Order(int32 count = kProducts)
	{
		for (int32 i = 0; i < count; i++)
			products.push_back(MakeProduct(i));
		data.products = &products;
		data.ownerName = "Ada Lovelace";
		data.eMailText = "ada@example.com";
		data.postalText = "Ada Lovelace\n12 Orchard Lane\nSpringfield, OR 97477";
		data.method = PAY_VISA;
		data.cardName = "ADA LOVELACE";
		data.cardNumber = "4111 1111 1111 1111";
		data.expiryMonth = 7;
		data.expiryYear = 128;
		data.totalAmount = 400;
		data.startTime = 1000000000;
		data.texts.byId[34] =
			"Payment by credit card: the card data below is encoded and "
			"is read only by the order processing.";
		data.texts.byId[28] = "Order processing: orders@zelk.example.com.";
		data.texts.byId[29] = "Comments are passed on to the authors.";
	}
};

// A window that is never shown: its view draws into the back buffer only.
struct Canvas {
	BWindow* window;
	BView* view;

	Canvas()
	{
		// Comes before the window is made, and keeps a backend already chosen in the environment.
		setenv("PLATFORM_BACKEND", "headless", 0);
		window = new BWindow(BRect(0, 0, 539, 799), "Order bench", B_TITLED_WINDOW, 0);
		view = new BView(window->Bounds(), "preView", B_FOLLOW_ALL, B_WILL_DRAW);
		window->AddChild(view);
	}

	~Canvas()
	{
		// Quit() is called with the window locked and deletes it together with its view, so
		// neither is deleted here.
		window->Lock();
		window->Quit();
	}

	void Draw(const std::vector<std::string>& barcodes)
	{
		window->Lock();
		for (size_t i = 0; i < barcodes.size(); i++) {
			// Two columns of 19 rows, 40 apart: barcode 5 goes to x 268, y 100. The last row is at
			// y 740, still inside the 800-high view; barcode 38 wraps round to the top left, over
			// barcode 0.
			BPoint origin(i % 2 == 0 ? 8 : 268, 20 + 40 * (float)(i / 2 % 19));
			DrawBarcode(view, Code39Table(), barcodes[i].c_str(), origin, true);
		}
		window->Unlock();
	}
};

void BM_StringOfTheSameBytes(benchmark::State& state)
{
	Order order;
	OrderLines labelled, tagged;
	ComposeOrder(order.data, &labelled, &tagged);
	// The lines were composed once above, so only the appending is timed, including the string's
	// growth, as nothing is reserved.
	for (auto _ : state) {
		std::string text;
		for (const OrderLines* form : {&labelled, &tagged}) {
			for (const std::string& line : *form) {
				text += line;
				text += '\n';
			}
		}
		benchmark::DoNotOptimize(text.data());
	}
}

void BM_Compose(benchmark::State& state)
{
	Order order;
	for (auto _ : state) {
		OrderLines labelled, tagged;
		ComposeOrder(order.data, &labelled, &tagged);
		benchmark::DoNotOptimize(tagged.data());
	}
}

void BM_ComposeAndEncode(benchmark::State& state)
{
	Order order;
	for (auto _ : state) {
		OrderLines labelled, tagged;
		ComposeOrder(order.data, &labelled, &tagged);
		std::vector<std::string> barcodes = EncodeBarcodeText(tagged);
		benchmark::DoNotOptimize(barcodes.data());
	}
}

void BM_ComposeEncodeAndDraw(benchmark::State& state)
{
	Order order;
	Canvas canvas;
	size_t count = 0;
	for (auto _ : state) {
		OrderLines labelled, tagged;
		ComposeOrder(order.data, &labelled, &tagged);
		std::vector<std::string> barcodes = EncodeBarcodeText(tagged);
		canvas.Draw(barcodes);
		// The order never changes, so the count of the last iteration stands for all of them.
		count = barcodes.size();
	}
	state.counters["barcodes"] = (double)count;
}

// The whole printout, as the order window's print thread makes it.
void BM_PrintOrder(benchmark::State& state)
{
	setenv("PLATFORM_BACKEND", "headless", 0);
	Order order(kPrintedProducts);
	OrderLines labelled, tagged;
	ComposeOrder(order.data, &labelled, &tagged);
	char folder[] = "/tmp/order-bench-XXXXXX";
	if (mkdtemp(folder) == nullptr) {
		state.SkipWithError("no folder for the printout");
		return;
	}
	const std::string pdf = std::string(folder) + "/order.pdf";
	setenv("PLATFORM_PRINT_PDF", pdf.c_str(), 1);
	for (auto _ : state) {
		PreviewWindow* window = new PreviewWindow(BMessenger(), labelled, tagged);
		BPrintJob job("Order bench");
		job.ConfigPage();
		job.ConfigJob();
		PrintPreview(&job, window);
		if (window->Lock())
			window->Quit();
		job.CommitJob();
	}
	unsetenv("PLATFORM_PRINT_PDF");
	unlink(pdf.c_str());
	rmdir(folder);
	state.counters["barcodes"] = double(EncodeBarcodeText(tagged).size());
}

}  // namespace

BENCHMARK(BM_StringOfTheSameBytes);
BENCHMARK(BM_Compose);
BENCHMARK(BM_ComposeAndEncode);
BENCHMARK(BM_ComposeEncodeAndDraw);
BENCHMARK(BM_PrintOrder)->Unit(benchmark::kMillisecond);
