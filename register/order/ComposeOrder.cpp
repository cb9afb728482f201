#include "order/ComposeOrder.h"

#include "order/AddressRules.h"
#include "order/CardScramble.h"
#include "order/PaymentMethods.h"
#include "order/WrapLines.h"

#include <support/Autolock.h>

#include <cstdarg>
#include <cstdio>

namespace {

const int32 kTextWidth = 60;
const int32 kCommentWidth = 50;
const size_t kFirstDataPart = 20;

// What an order needs of one product, copied under the entry's lock so
// that a licence window changing it meanwhile cannot tear a line.
struct ProductLines {
	std::string name;
	std::string author;
	std::string code;
	std::string comment;
	std::string userComment;
	std::string keyword;
	bool keywordRequired = false;
	int32 unitPrice = 0;
	int32 userQuantity = 0;
	int32 sitePrice = 0;
	int32 siteQuantity = 0;
	int32 worldPrice = 0;
	int32 worldQuantity = 0;
	int32 bonus = 0;
};

// No list gives no products. The copies let the composer build its text without holding an entry's
// lock.
std::vector<ProductLines> SelectedProducts(ProductEntryList* entries)
{
	std::vector<ProductLines> selected;
	if (entries == nullptr)
		return selected;
	for (auto& entry : *entries) {
		BAutolock locker(entry->lock);
		if (!entry->IsSelected())
			continue;
		ProductLines product;
		product.name = entry->name;
		product.author = entry->author;
		product.code = entry->productCode;
		product.comment = entry->comment;
		product.userComment = entry->userComment;
		product.keyword = entry->keyword;
		product.keywordRequired = entry->keywordRequired != 0;
		// The price is asked for with the quantity, and under one lock, so the two belong
		// together.
		product.unitPrice = entry->UnitPrice(entry->userQuantity);
		product.userQuantity = entry->userQuantity;
		product.sitePrice = entry->sitePrice;
		product.siteQuantity = entry->siteQuantity;
		product.worldPrice = entry->worldPrice;
		product.worldQuantity = entry->worldQuantity;
		product.bonus = entry->bonus;
		selected.push_back(product);
	}
	return selected;
}

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Measures first and writes second, so no line is cut to a fixed buffer. The first vsnprintf()
// uses up args, hence the copy; a failure there gives an empty string.
std::string Format(const char* format, ...)
{
	va_list args;
	va_start(args, format);
	va_list again;
	va_copy(again, args);
	int length = vsnprintf(nullptr, 0, format, args);
	va_end(args);
	std::string text(length > 0 ? (size_t)length : 0, '\0');
	if (length > 0)
		vsnprintf(text.data(), text.size() + 1, format, again);
	va_end(again);
	return text;
}

// Builds one form: every line picks its label or its tag.
class OrderComposer {
public:
	OrderComposer(const OrderData& order, bool tagged, OrderLines* lines)
		: fOrder(order),
		  fTagged(tagged),
		  fLines(lines),
		  fProducts(SelectedProducts(order.products))
	{
	}

	// Has to run before ComposeCommonLines(), since lines are only appended. A method without
	// instructions gets no paragraph, not even its blank line.
	void ComposeLabelledHead()
	{
		const std::string& instructions
			= fOrder.texts.Text(PaymentMethodAt(fOrder.method).instructionsId);
		if (!instructions.empty())
			AddParagraph(instructions);
		AddParagraph(fOrder.texts.Text(kContactTextId));
		AddParagraph(fOrder.texts.Text(kCommentsNoteTextId));
		// Just the first author found is named, even when the products have several.
		for (const ProductLines& product : fProducts) {
			if (!product.author.empty()) {
				Add("Author is " + product.author + ".");
				Add("");
				break;
			}
		}
	}

	void ComposeCommonLines()
	{
		const PaymentMethodInfo& method = PaymentMethodAt(fOrder.method);
		Add(Pick("Payment-method: ", "PM") + (fTagged ? method.orderCode : method.orderName));
		Add(Pick("Register-to: ", "RT") + fOrder.ownerName);
		for (const std::string& address : NonEmptyLines(fOrder.eMailText))
			Add(Pick("Email: ", "EM") + address);
		for (const std::string& line : NonEmptyLines(fOrder.postalText))
			Add(Pick("Addr: ", "AD") + line);
		if (IsCardMethod(fOrder.method))
			AddCardLines();
		if (fOrder.method == PAY_FIRST_VIRTUAL)
			Add(Pick("Token: ", "TK") + fOrder.token);
		Add(Format(fTagged ? "TM%.0f" : "Time: %.0f", SecondsSince1990(fOrder.startTime)));
		if (fOrder.receipt)
			Add(fTagged ? "RCUS1.00" : "Receipt: US$ 1.00");
		AddProgramLines();
		// An amount of 45 in USD reads "Total: USD 45.00" or "TLUSD45.00".
		Add(Pick("Total: ", "TL") + fOrder.totalCurrency + (fTagged ? "" : " ")
			+ Format("%0.2f", (double)fOrder.totalAmount));
	}

private:
	std::string Pick(const char* label, const char* tag) const
	{
		return fTagged ? tag : label;
	}

	void Add(const std::string& line) { fLines->push_back(line); }

	void AddParagraph(const std::string& text)
	{
		WrapLines(text, kTextWidth, fLines);
		Add("");
	}

	// The start of 1 January 1990 is taken in local time, because mktime() reads it so; -1 lets it
	// work out daylight saving itself.
	static double SecondsSince1990(time_t when)
	{
		struct tm epoch = {};
		epoch.tm_year = 90;
		epoch.tm_mday = 1;
		epoch.tm_isdst = -1;
		return difftime(when, mktime(&epoch));
	}

	// Both forms call this, and rand() moves on between the calls, so the two can carry the same
	// card data in different shuffles. Each is complete in itself.
	void AddCardLines()
	{
		Add(Pick("Card-name: ", "CN") + fOrder.cardName);
		std::string data = ScrambleCardData(
			CardDataDigits(fOrder.cardNumber, fOrder.expiryMonth, fOrder.expiryYear),
			fOrder.cardKey);
		if (fTagged) {
			Add("QX" + data);
		} else {
			// A 16-digit number and the expiry make 20 digits and so 41 characters: 20 on the
			// first line and 21 on the second, each followed by a blank.
			std::string parts[2] = {data.substr(0, kFirstDataPart),
				data.size() > kFirstDataPart ? data.substr(kFirstDataPart) : ""};
			for (long part = 0; part < 2; part++) {
				std::string line = Format("Data-QX%ld: ", part + 1);
				for (char c : parts[part]) {
					line += c;
					line += ' ';
				}
				Add(line);
			}
		}
		// The ZIP goes only with a street; alone it is left out.
		if (!fOrder.billingStreet.empty()) {
			Add(Pick("CCaddr: ", "CA") + fOrder.billingStreet);
			Add(Pick("CCzip: ", "CZ") + fOrder.billingZip);
		}
	}

	// Both formats must take price, quantity and a string in this order: just the string differs,
	// the code when tagged and the name when labelled. Two user licences at 20 for code "AB" give
	// "PRUS20.00U2-AB".
	void AddLicenceLine(const char* labelled, const char* tagged, int32 price, int32 quantity,
		const ProductLines& product)
	{
		Add(fTagged ? Format(tagged, (long)price, (long)quantity, product.code.c_str())
					: Format(labelled, (long)price, (long)quantity, product.name.c_str()));
	}

	// Licences, bonus and keyword stay together for each product; the comments follow after all
	// products. A quantity of zero writes no line.
	void AddProgramLines()
	{
		for (const ProductLines& product : fProducts) {
			if (product.userQuantity > 0) {
				AddLicenceLine("Program: US$ %ld.00 - %ld * %s", "PRUS%ld.00U%ld-%s",
					product.unitPrice, product.userQuantity, product);
			}
			if (product.siteQuantity > 0) {
				AddLicenceLine("Program: US$ %ld.00 - %ld * Site license for %s",
					"PRUS%ld.00S%ld-%s", product.sitePrice, product.siteQuantity, product);
			}
			if (product.worldQuantity > 0) {
				AddLicenceLine("Program: US$ %ld.00 - %ld * World-wide license for %s",
					"PRUS%ld.00W%ld-%s", product.worldPrice, product.worldQuantity, product);
			}
			if (product.bonus > 0) {
				Add(fTagged ? Format("PRUS%ld.00B0-%s", (long)product.bonus, product.code.c_str())
							: Format("Program: US$ %ld.00 - Bonus for %s", (long)product.bonus,
								product.name.c_str()));
			}
			if (product.keywordRequired) {
				Add(Format(fTagged ? "KW%s - %s" : "Keyword: %s - %s", product.code.c_str(),
					product.keyword.c_str()));
			}
		}
		const char* commentFormat = fTagged ? "CM(%s) %s" : "Comment: (%s) %s";
		for (const ProductLines& product : fProducts) {
			if (!product.comment.empty())
				Add(Format(commentFormat, product.name.c_str(), product.comment.c_str()));
		}
		for (const ProductLines& product : fProducts) {
			if (product.userComment.empty())
				continue;
			OrderLines wrapped;
			// Each wrapped line repeats the product's name, so the name's length comes off the
			// width: 8 letters leave 42.
			WrapLines(product.userComment, kCommentWidth - (int32)product.name.size(), &wrapped);
			for (const std::string& line : wrapped)
				Add(Format(commentFormat, product.name.c_str(), line.c_str()));
		}
	}

	// Held by reference: the order must outlive the composer.
	const OrderData& fOrder;
	const bool fTagged;
	OrderLines* fLines;
	const std::vector<ProductLines> fProducts;
};

}  // namespace

void ComposeOrder(const OrderData& order, OrderLines* labelled, OrderLines* tagged)
{
	labelled->clear();
	OrderComposer people(order, false, labelled);
	people.ComposeLabelledHead();
	people.ComposeCommonLines();

	tagged->clear();
	OrderComposer machines(order, true, tagged);
	machines.ComposeCommonLines();
}

// Call it after ComposeOrder(), which empties the list. A second call puts a second copy in front.
void PrependSendInstructions(const std::string& instructions, OrderLines* labelled)
{
	OrderLines head;
	WrapLines(instructions, kTextWidth, &head);
	head.push_back("");
	labelled->insert(labelled->begin(), head.begin(), head.end());
}
