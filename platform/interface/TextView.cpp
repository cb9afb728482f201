/*
 * Keeps a string of UTF-8 bytes, a table of the offsets where its lines start, and a selection
 * with an anchor. Offsets are in bytes, so caret steps go through _PreviousChar and _NextChar to
 * stay between characters. InsertText and DeleteText change the string and shift the selection but
 * leave the line table stale, so a layout must follow: _Changed redraws everything, while _Edited,
 * used for typing and pasting, tries to redraw only the lines that differ. Drawing, hit testing
 * and scrolling then read positions from that table.
 */
#include <interface/TextView.h>

#include <app/AppDefs.h>
#include <app/Clipboard.h>
#include <app/Message.h>
#include <interface/ControlLook.h>
#include <support/TypeConstants.h>
#include <interface/ScrollBar.h>
#include <interface/Window.h>
#include <server/DisplayServer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// True for the second and later bytes of a UTF-8 character, which have the form 10xxxxxx. In C3 A9
// the first byte masks to C0 and the second to 80, so only the second counts.
bool IsContinuation(char c)
{
	return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

}  // namespace

BTextView::BTextView(BRect frame, const char* name, BRect textRect, uint32 resizingMode,
	uint32 flags)
	: BView(frame, name, resizingMode, flags | B_FRAME_EVENTS),
	  fTextRect(textRect)
{
	// Gives fLines its first entry, since code that clamps to CountLines() - 1 needs at least one
	// line.
	_Layout();
}

BTextView::BTextView(BRect frame, const char* name, BRect textRect, const BFont* font,
	const rgb_color* color, uint32 resizingMode, uint32 flags)
	: BTextView(frame, name, textRect, resizingMode, flags)
{
	// Either pointer may be null, which leaves that default as it is.
	SetFontAndColor(font, B_FONT_ALL, color);
}

BTextView::~BTextView() = default;

void BTextView::AttachedToWindow()
{
	// The first constructor leaves the scroll bar alone, so for a view whose text was not touched
	// since, the range is first set here.
	_Layout();
	_UpdateScrollBar();
}

// Layout

void BTextView::_Layout()
{
	// Empty text still has one line, starting at 0.
	fLines.assign(1, 0);
	// A BRect includes both its edge pixels, so it is one pixel wider than Width() says.
	const float width = fTextRect.Width() + 1;
	const int32 length = int32(fText.size());
	int32 lineStart = 0;
	int32 lastBreak = -1;  // offset just after the last blank of the line
	for (int32 i = 0; i < length; i++) {
		const char c = fText[i];
		if (c == '\n') {
			lineStart = i + 1;
			lastBreak = -1;
			fLines.push_back(lineStart);
			continue;
		}
		// Without wrapping only newlines start a line, and lines may run past the rectangle.
		if (!fWordWrap)
			continue;
		// Blanks are not measured, so those at the end of a line may hang over the edge rather
		// than move to the next one.
		if (c == ' ' || c == '\t') {
			lastBreak = i + 1;
			continue;
		}
		if (IsContinuation(c))
			continue;
		int32 end = _NextChar(i);
		// Measures the line up to and including this character. The second condition lets a
		// character wider than the whole rectangle stay on a line of its own; without it the same
		// line start would be entered twice.
		if (_TextWidth(lineStart, end) > width && i > lineStart) {
			// Breaks after the last blank, or before this character when the word fills the line.
			// With room for four equal characters, "ab cd" overflows at d (offset 4), lastBreak is
			// 3, and the lines start at 0 and 3.
			lineStart = lastBreak > lineStart ? lastBreak : i;
			lastBreak = -1;
			fLines.push_back(lineStart);
		}
	}
}

// Offsets stay those of fText even when bullets are shown; a bullet has its own byte length, so
// positions in the result must not be used as text offsets.
std::string BTextView::_ShownText(int32 start, int32 end) const
{
	if (!fTypingHidden)
		return fText.substr(size_t(start), size_t(end - start));
	// One bullet a character, never a hint of which.
	std::string bullets;
	for (int32 i = start; i < end; i = _NextChar(i))
		bullets += "\u2022";
	return bullets;
}

// Measures what is drawn, so that the caret, wrapping and hit testing agree with the bullets of a
// hidden text.
float BTextView::_TextWidth(int32 start, int32 end) const
{
	if (!fTypingHidden)
		return StringWidth(fText.c_str() + start, end - start);
	const std::string shown = _ShownText(start, end);
	return StringWidth(shown.c_str(), int32(shown.size()));
}

int32 BTextView::_LineEnd(int32 line) const
{
	int32 end = line + 1 < int32(fLines.size()) ? fLines[line + 1] : int32(fText.size());
	if (end > fLines[line] && end <= int32(fText.size()) && fText[end - 1] == '\n')
		end--;
	return end;
}

// The line number is ignored, as the whole text has one font. Rounding up keeps the lines a whole
// number of pixels apart.
float BTextView::LineHeight(int32) const
{
	font_height h;
	GetFontHeight(&h);
	return std::ceil(h.ascent + h.descent + h.leading);
}

// Both line numbers are clamped and the last is included, so an end before the start counts as one
// line.
float BTextView::TextHeight(int32 startLine, int32 endLine) const
{
	startLine = std::clamp(startLine, 0, CountLines() - 1);
	endLine = std::clamp(endLine, startLine, CountLines() - 1);
	return LineHeight() * float(endLine - startLine + 1);
}

float BTextView::LineWidth(int32 line) const
{
	if (line < 0 || line >= CountLines())
		return 0;
	return _TextWidth(fLines[line], _LineEnd(line));
}

float BTextView::_LineLeft(int32 line) const
{
	// Negative when the line is wider than the rectangle; such a line starts at the left edge
	// whatever the alignment, so its beginning stays within reach.
	const float free = fTextRect.Width() + 1 - LineWidth(line);
	switch (fAlignment) {
		case B_ALIGN_RIGHT:
			return fTextRect.left + std::max(0.0f, free);
		case B_ALIGN_CENTER:
			return fTextRect.left + std::max(0.0f, std::floor(free / 2));
		default:
			return fTextRect.left;
	}
}

int32 BTextView::CountLines() const
{
	return int32(fLines.size());
}

int32 BTextView::LineAt(int32 offset) const
{
	auto after = std::upper_bound(fLines.begin(), fLines.end(), offset);
	return std::max<int32>(0, int32(after - fLines.begin()) - 1);
}

int32 BTextView::CurrentLine() const
{
	return LineAt(fSelStart);
}

void BTextView::GoToLine(int32 line)
{
	line = std::clamp(line, 0, CountLines() - 1);
	Select(fLines[line], fLines[line]);
}

// Gives the top left corner of the caret at offset, not its baseline, in the view's coordinates.
BPoint BTextView::PointAt(int32 offset, float* height) const
{
	offset = std::clamp(offset, 0, TextLength());
	const int32 line = LineAt(offset);
	if (height != nullptr)
		*height = LineHeight();
	return BPoint(_LineLeft(line) + _TextWidth(fLines[line], offset),
		fTextRect.top + line * LineHeight());
}

int32 BTextView::OffsetAt(BPoint point) const
{
	int32 line = int32(std::floor((point.y - fTextRect.top) / LineHeight()));
	// Points above or below the text count as on the first or last line.
	line = std::clamp(line, 0, CountLines() - 1);
	const int32 start = fLines[line], end = _LineEnd(line);
	const float left = _LineLeft(line);
	int32 offset = start;
	while (offset < end) {
		int32 next = _NextChar(offset);
		float a = _TextWidth(start, offset);
		float b = _TextWidth(start, next);
		// Stops at the character whose middle lies right of the point, giving the nearest gap.
		// With characters 10 wide, x = 14 passes the first middle at 5 but not the second at 15,
		// so the result is the gap after the first character.
		if (point.x < left + (a + b) / 2)
			break;
		offset = next;
	}
	return offset;
}

// Steps back one byte, then on to the character's first byte. At the start of the text it stays at
// 0.
int32 BTextView::_PreviousChar(int32 offset) const
{
	offset = std::max(0, offset - 1);
	while (offset > 0 && IsContinuation(fText[offset]))
		offset--;
	return offset;
}

// Steps past the continuation bytes of the character at offset, and stays at the end of the text
// once there.
int32 BTextView::_NextChar(int32 offset) const
{
	const int32 length = TextLength();
	offset = std::min(length, offset + 1);
	while (offset < length && IsContinuation(fText[offset]))
		offset++;
	return offset;
}

// Text

void BTextView::SetText(const char* text)
{
	SetText(text, text != nullptr ? int32(std::strlen(text)) : 0);
}

void BTextView::SetText(const char* text, int32 length)
{
	// Replaces the text through the two hooks, so a subclass that overrides them sees this too,
	// and fMaxBytes applies. No layout is done until _Changed at the end.
	DeleteText(0, TextLength());
	if (text != nullptr && length > 0)
		InsertText(text, int32(strnlen(text, size_t(length))), 0, nullptr);
	fSelStart = fSelEnd = fAnchor = 0;
	ScrollTo(BPoint(0, 0));
	_Changed();
}

// The pointer is good only until the text next changes.
const char* BTextView::Text() const
{
	return fText.c_str();
}

int32 BTextView::TextLength() const
{
	return int32(fText.size());
}

// The buffer needs room for length bytes and the closing zero. Offset and length are clipped to
// the text, and count bytes, not characters.
void BTextView::GetText(int32 offset, int32 length, char* buffer) const
{
	if (buffer == nullptr)
		return;
	offset = std::clamp(offset, 0, TextLength());
	length = std::clamp(length, 0, TextLength() - offset);
	std::memcpy(buffer, fText.data() + offset, size_t(length));
	buffer[length] = '\0';
}

char BTextView::ByteAt(int32 offset) const
{
	return offset >= 0 && offset < TextLength() ? fText[offset] : '\0';
}

void BTextView::Insert(const char* text)
{
	if (text != nullptr)
		Insert(text, int32(std::strlen(text)));
}

// Inserts before the selection without replacing it; the selection moves along with its text.
void BTextView::Insert(const char* text, int32 length)
{
	Insert(fSelStart, text, length);
}

void BTextView::Insert(int32 offset, const char* text, int32 length)
{
	if (text == nullptr || length <= 0)
		return;
	// Stops at a zero byte, should one come before length.
	length = int32(strnlen(text, size_t(length)));
	offset = std::clamp(offset, 0, TextLength());
	InsertText(text, length, offset, nullptr);
	_Changed();
}

void BTextView::Delete()
{
	Delete(fSelStart, fSelEnd);
}

void BTextView::Delete(int32 start, int32 finish)
{
	start = std::clamp(start, 0, TextLength());
	finish = std::clamp(finish, start, TextLength());
	if (start == finish)
		return;
	DeleteText(start, finish);
	_Changed();
}

// The offset must lie within the text already, as the callers see to, and the caller must lay out
// afterwards. The runs are ignored, since there is one font and colour.
void BTextView::InsertText(const char* text, int32 length, int32 offset, const text_run_array*)
{
	const int32 available = length;
	// May turn out zero or less when the text is full, and then nothing is inserted. With room for
	// 2 bytes, an a followed by a two-byte character is cut back to the a alone.
	length = std::min(length, fMaxBytes - TextLength());
	// Never cut a character in two.
	while (length > 0 && length < available && IsContinuation(text[length]))
		length--;
	if (length <= 0)
		return;
	fText.insert(size_t(offset), text, size_t(length));
	// An offset equal to the insertion point moves too, so a caret there ends up after the new
	// text.
	auto shift = [offset, length](int32& at) {
		if (at >= offset)
			at += length;
	};
	shift(fSelStart);
	shift(fSelEnd);
	shift(fAnchor);
	if (fSelStart == fSelEnd && fSelEnd == offset + length)
		fAnchor = fSelStart;
}

void BTextView::DeleteText(int32 from, int32 to)
{
	from = std::clamp(from, 0, TextLength());
	to = std::clamp(to, from, TextLength());
	fText.erase(size_t(from), size_t(to - from));
	// Offsets past the range move left by its length and those inside fall to its start. After
	// deleting 2 to 5, offset 7 becomes 4, 4 becomes 2 and 1 stays. As with InsertText, the line
	// table is stale until the caller lays out.
	auto shift = [from, to](int32& at) {
		if (at >= to)
			at -= to - from;
		else if (at > from)
			at = from;
	};
	shift(fSelStart);
	shift(fSelEnd);
	shift(fAnchor);
}

void BTextView::_Changed()
{
	// The layout must come first, because the scroll range is worked out from the number of lines.
	_Layout();
	_UpdateScrollBar();
	Invalidate();
}

void BTextView::_UpdateScrollBar()
{
	BScrollBar* bar = ScrollBar(B_VERTICAL);
	if (bar == nullptr)
		return;
	// The text rectangle's top inset is kept below the last line too.
	const float margin = std::max(0.0f, fTextRect.top);
	const float line = LineHeight();
	// With 20 lines of 15 pixels, an inset of 4 and 100 visible pixels, the content is 308 high:
	// the range ends at 208 and the proportion is about 0.32.
	const float content = margin + TextHeight(0, CountLines() - 1) + margin;
	const float visible = Bounds().Height() + 1;
	bar->SetRange(0, std::max(0.0f, std::ceil(content - visible)));
	bar->SetProportion(content > 0 ? std::min(1.0f, visible / content) : 1);
	// A page step is one line short of the view (85 in that case), so a line of the old page stays
	// in sight; it is never less than a line.
	bar->SetSteps(line, std::max(line, visible - line));
}

// Selection

void BTextView::Select(int32 start, int32 finish)
{
	start = std::clamp(start, 0, TextLength());
	// A finish before start gives an empty selection at start, not a swapped one.
	finish = std::clamp(finish, start, TextLength());
	fSelStart = start;
	fSelEnd = finish;
	// With the anchor at the start, the finish is the end that moves when Shift extends the
	// selection.
	fAnchor = start;
	Invalidate();
}

void BTextView::SelectAll()
{
	Select(0, TextLength());
}

void BTextView::GetSelection(int32* start, int32* finish) const
{
	if (start != nullptr)
		*start = fSelStart;
	if (finish != nullptr)
		*finish = fSelEnd;
}

void BTextView::ScrollToOffset(int32 offset)
{
	float height;
	BPoint at = PointAt(offset, &height);
	BRect b = Bounds();
	float x = b.left, y = b.top;
	// Scrolls sideways only when the caret is out of sight, leaving 4 pixels beyond it.
	if (at.x < b.left)
		x = std::max(0.0f, at.x - 4);
	else if (at.x + 1 > b.right)
		x = at.x + 1 - b.Width() + 4;
	// Taking off the text rectangle's top brings the view back to 0 for the first line, so the
	// inset shows again.
	if (at.y < b.top)
		y = at.y - fTextRect.top;
	else if (at.y + height > b.bottom + 1)
		y = at.y + height - b.Height() - 1;
	if (x != b.left || y != b.top)
		ScrollTo(BPoint(std::max(0.0f, std::floor(x)), std::max(0.0f, std::floor(y))));
}

void BTextView::ScrollToSelection()
{
	// Follows the end that moves, which is the one that is not the anchor.
	ScrollToOffset(fSelStart != fAnchor ? fSelStart : fSelEnd);
}

void BTextView::_MoveCaret(int32 offset, bool extend)
{
	offset = std::clamp(offset, 0, TextLength());
	const int32 oldStart = fSelStart, oldEnd = fSelEnd;
	// The anchor stays put while extending, so the selection can turn over it: with the anchor at
	// 5, moving to 2 selects 2 to 5, and then to 8 selects 5 to 8.
	if (extend) {
		fSelStart = std::min(fAnchor, offset);
		fSelEnd = std::max(fAnchor, offset);
	} else {
		fSelStart = fSelEnd = fAnchor = offset;
	}
	// The lines of the old selection or caret and those of the new one.
	_InvalidateLines(LineAt(std::min(oldStart, fSelStart)), LineAt(std::max(oldEnd, fSelEnd)));
	ScrollToOffset(offset);
}

// Settings

void BTextView::SetTextRect(BRect rect)
{
	fTextRect = rect;
	_Changed();
}

BRect BTextView::TextRect() const
{
	return fTextRect;
}

void BTextView::SetWordWrap(bool wrap)
{
	fWordWrap = wrap;
	_Changed();
}

bool BTextView::DoesWordWrap() const
{
	return fWordWrap;
}

void BTextView::SetAlignment(alignment flag)
{
	fAlignment = flag;
	// Line breaks do not depend on alignment and _LineLeft is worked out when needed, so no new
	// layout is required.
	Invalidate();
}

alignment BTextView::Alignment() const
{
	return fAlignment;
}

void BTextView::MakeEditable(bool editable)
{
	fEditable = editable;
	Invalidate();
}

bool BTextView::IsEditable() const
{
	return fEditable;
}

void BTextView::MakeSelectable(bool selectable)
{
	fSelectable = selectable;
	if (!selectable)
		fSelStart = fSelEnd = fAnchor;
	Invalidate();
}

bool BTextView::IsSelectable() const
{
	return fSelectable;
}

void BTextView::SetMaxBytes(int32 max)
{
	// A negative limit becomes 0. Text already longer than the limit loses its end at once.
	fMaxBytes = std::max(0, max);
	if (TextLength() > fMaxBytes)
		Delete(fMaxBytes, TextLength());
}

int32 BTextView::MaxBytes() const
{
	return fMaxBytes;
}

// Codes are compared with single bytes: the first byte of a typed key and each byte of a paste.
// SetText and Insert do not look at this set.
void BTextView::DisallowChar(uint32 c)
{
	fDisallowed.insert(c);
}

void BTextView::AllowChar(uint32 c)
{
	fDisallowed.erase(c);
}

void BTextView::SetFontAndColor(const BFont* font, uint32 mode, const rgb_color* color)
{
	if (font != nullptr)
		SetFont(font, mode);
	if (color != nullptr)
		fTextColor = *color;
	// A new font changes widths and the line height, so the text must be laid out again.
	_Changed();
}

void BTextView::GetFontAndColor(BFont* font, uint32* mode, rgb_color* color) const
{
	GetFont(font);
	if (mode != nullptr)
		*mode = B_FONT_ALL;
	if (color != nullptr)
		*color = fTextColor;
}

// Hooks

void BTextView::Draw(BRect update)
{
	const float line = LineHeight();
	font_height h;
	GetFontHeight(&h);
	const bool showSelection = IsFocus() && fSelectable && fSelStart != fSelEnd;
	for (int32 i = 0; i < CountLines(); i++) {
		const float top = fTextRect.top + i * line;
		if (top > update.bottom || top + line < update.top)
			continue;
		const int32 start = fLines[i], end = _LineEnd(i);
		const float left = _LineLeft(i);
		// Accepting a selection that starts at the line's end lets a selected newline show
		// although it has no width.
		if (showSelection && fSelEnd > start && fSelStart <= end) {
			float a = left + _TextWidth(start, std::max(fSelStart, start));
			float b = left + _TextWidth(start, std::min(fSelEnd, end));
			// The selection goes on past this line, so the highlight runs to the rectangle's right
			// edge; an empty line within a selection shows only through this.
			if (fSelEnd > end)
				b = std::max(b, fTextRect.right);
			SetHighColor(control_look::kTextSelection);
			FillRect(BRect(a, top, std::max(a, b - 1), top + line - 1));
		}
		SetHighColor(fTextColor);
		const std::string shown = _ShownText(start, end);
		DrawString(shown.c_str(), int32(shown.size()), BPoint(left, top + h.ascent));
	}
	// The caret is drawn only in the active window, and not while anything is selected.
	if (IsFocus() && fEditable && fSelStart == fSelEnd && Window() != nullptr
		&& Window()->IsActive()) {
		float height;
		BPoint at = PointAt(fSelStart, &height);
		SetHighColor(fTextColor);
		StrokeLine(BPoint(at.x, at.y), BPoint(at.x, at.y + height - 1));
		// The input method offers its text beside the caret.
		DisplayServer::Get().SetTextCaret(Window()->_ServerId(),
			ConvertToWindow(BRect(at.x, at.y, at.x, at.y + height - 1)));
	}
	// Last, because it paints over the text already drawn after the caret.
	_DrawComposing();
}

void BTextView::_SetComposing(const BMessage* message)
{
	// A message without an opcode counts as stopped. Anything but a change carrying a string
	// clears the composed text, and fText is not touched in either case.
	int32 opcode = B_INPUT_METHOD_STOPPED;
	message->FindInt32("be:opcode", &opcode);
	const char* text = nullptr;
	std::string composing;
	if (opcode == B_INPUT_METHOD_CHANGED && fEditable
		&& message->FindString("be:string", &text) == B_OK && text != nullptr)
		composing = text;
	if (composing == fComposing)
		return;
	fComposing = composing;
	Invalidate();
}

// Over what lies after the caret, on the view's colour, underlined.
void BTextView::_DrawComposing()
{
	if (fComposing.empty() || !IsFocus())
		return;
	float height;
	const BPoint at = PointAt(fSelStart, &height);
	font_height h;
	GetFontHeight(&h);
	const float width = StringWidth(fComposing.c_str());
	const float baseline = at.y + h.ascent;
	SetHighColor(ViewColor());
	FillRect(BRect(at.x, at.y, at.x + width, at.y + height - 1));
	SetHighColor(fTextColor);
	DrawString(fComposing.c_str(), BPoint(at.x, baseline));
	StrokeLine(BPoint(at.x, baseline + 1), BPoint(at.x + width - 1, baseline + 1));
}

void BTextView::MouseDown(BPoint where)
{
	if (!fSelectable && !fEditable)
		return;
	MakeFocus(true);
	int32 offset = OffsetAt(where);
	_MoveCaret(offset, (_MessageModifiers() & B_SHIFT_KEY) != 0);
	// An editable view that is not selectable still takes the focus and places the caret, but
	// dragging does not select.
	fSelecting = fSelectable;
}

void BTextView::MouseMoved(BPoint where, uint32, const BMessage*)
{
	// Extends from the anchor that MouseDown left, so dragging back past it works as well.
	if (fSelecting)
		_MoveCaret(OffsetAt(where), true);
}

void BTextView::MouseUp(BPoint)
{
	fSelecting = false;
}

void BTextView::MakeFocus(bool focus)
{
	if (focus == IsFocus())
		return;
	BView::MakeFocus(focus);
	// Both the caret and the highlight depend on the focus, so the view is redrawn after it has
	// changed.
	Invalidate();
}

void BTextView::WindowActivated(bool active)
{
	BView::WindowActivated(active);
	// Only the caret depends on the window being active, so its lines are enough.
	if (IsFocus())
		_InvalidateLines(LineAt(fSelStart), LineAt(fSelEnd));
}

void BTextView::FrameResized(float, float)
{
	// The text rectangle does not follow the frame, but the scroll bar's range depends on the
	// visible height.
	_Changed();
}

void BTextView::MessageReceived(BMessage* message)
{
	switch (message->what) {
		case B_SELECT_ALL:
			if (fSelectable)
				SelectAll();
			break;
		case B_CUT:
			Cut(be_clipboard);
			break;
		case B_COPY:
			Copy(be_clipboard);
			break;
		case B_PASTE:
			Paste(be_clipboard);
			break;
		case B_INPUT_METHOD_EVENT:
			_SetComposing(message);
			break;
		default:
			BView::MessageReceived(message);
	}
}

void BTextView::HideTyping(bool enabled)
{
	fTypingHidden = enabled;
	// Bullets and characters differ in width, so lines may break elsewhere.
	_Changed();
}

bool BTextView::IsTypingHidden() const
{
	return fTypingHidden;
}

void BTextView::Copy(BClipboard* clipboard)
{
	// Hidden text stays in its field.
	if (fTypingHidden || clipboard == nullptr || fSelStart == fSelEnd || !fSelectable || !clipboard->Lock())
		return;
	clipboard->Clear();
	clipboard->Data()->AddData("text/plain", B_MIME_TYPE, fText.data() + fSelStart,
		fSelEnd - fSelStart);
	clipboard->Commit();
	clipboard->Unlock();
}

void BTextView::Cut(BClipboard* clipboard)
{
	// Hidden text is not deleted either, since Copy would not have put it on the clipboard.
	if (!fEditable || fTypingHidden)
		return;
	Copy(clipboard);
	if (fSelStart != fSelEnd)
		Delete();
}

void BTextView::Paste(BClipboard* clipboard)
{
	if (clipboard == nullptr || !fEditable || !clipboard->Lock())
		return;
	const void* data = nullptr;
	ssize_t size = 0;
	std::string text;
	if (clipboard->Data()->FindData("text/plain", B_MIME_TYPE, &data, &size) == B_OK
		&& data != nullptr && size > 0)
		text.assign(static_cast<const char*>(data), size_t(size));
	// The text was copied out first, because data points into the clipboard's message, which is
	// ours to read only under the lock.
	clipboard->Unlock();
	if (text.empty())
		return;
	// A paste keeps the rules typing keeps: refused characters are left out,
	// the limit cuts it, and either beeps as a refused key does.
	const size_t offered = text.size();
	text.erase(std::remove_if(text.begin(), text.end(),
				   [this](char c) { return fDisallowed.count(static_cast<unsigned char>(c)) != 0; }),
		text.end());
	// The size offered was taken before the filter, so a refused character and a cut by the limit
	// both show as a shortfall. Pasting three bytes of which one is refused inserts two and beeps.
	if (size_t(_ReplaceSelection(text.c_str(), int32(text.size()))) < offered)
		beep();
}

// An empty text makes this a plain deletion, as Backspace and Delete use it after widening an
// empty selection by one character.
int32 BTextView::_ReplaceSelection(const char* text, int32 length)
{
	// _Edited needs the old line starts to find out what moved, so they are copied before the text
	// changes.
	const std::vector<int32> before = fLines;
	const int32 from = fSelStart, to = fSelEnd;
	const int32 kept = TextLength() - (to - from);
	if (from != to)
		DeleteText(from, to);
	if (length > 0)
		InsertText(text, length, from, nullptr);
	// The caret goes after what was inserted (the limits may have cut it).
	const int32 inserted = TextLength() - kept;
	// From the change in length rather than the length asked for: 10 bytes with 2 to 5 selected
	// keep 7, and a final length of 8 means 1 was inserted and the caret goes to 3.
	fSelStart = fSelEnd = fAnchor = from + inserted;
	_Edited(before, from, to, from + inserted);
	ScrollToSelection();
	return inserted;
}

// Lays the text out again after [from, oldEnd) became [from, newEnd) and
// redraws the lines that changed: those of the edit alone when the lines
// after it only moved with the text, else everything below it too.
void BTextView::_Edited(const std::vector<int32>& before, int32 from, int32 oldEnd,
	int32 newEnd)
{
	auto lineIn = [](const std::vector<int32>& lines, int32 offset) {
		auto after = std::upper_bound(lines.begin(), lines.end(), offset);
		return std::max<int32>(0, int32(after - lines.begin()) - 1);
	};
	// LineAt reads the new table, so the old lines are looked up in the copy by the same rule.
	const int32 oldFirst = lineIn(before, from);
	_Layout();
	_UpdateScrollBar();
	// The earlier of the two, because a shortened word may have moved up to the line before.
	int32 first = std::min(oldFirst, LineAt(from));
	// A line that now starts elsewhere (a word wrapped up or down) changed
	// the end of the line before it.
	if (first > 0 && size_t(first) < before.size() && fLines[first] != before[first])
		first--;
	int32 last = LineAt(newEnd);
	bool onlyMoved = before.size() == fLines.size() && lineIn(before, oldEnd) == last;
	for (size_t i = size_t(last) + 1; onlyMoved && i < fLines.size(); i++)
		onlyMoved = fLines[i] == before[i] + (newEnd - oldEnd);
	_InvalidateLines(first, onlyMoved ? last : -1);
}

// Lines first to last (-1: to the bottom), across the whole view, so that
// alignment, the caret and the selection's end are redrawn with them.
void BTextView::_InvalidateLines(int32 first, int32 last)
{
	const float line = LineHeight();
	BRect area = Bounds();
	if (first > 0)
		area.top = std::max(area.top, fTextRect.top + float(first) * line);
	if (last >= 0)
		area.bottom = std::min(area.bottom, fTextRect.top + float(last + 1) * line - 1);
	// Lines wholly outside the visible part leave an inverted rectangle and need no drawing.
	if (area.IsValid())
		Invalidate(area);
}

void BTextView::_TypeText(const char* bytes, int32 numBytes)
{
	uint32 c = static_cast<unsigned char>(bytes[0]);
	// The selection's bytes are about to go, so they do not count: in a full text with a limit of
	// 5 and 2 selected, one byte fits (5 - 2 + 1 = 4). A key that does not fit is refused whole
	// and the selection stays.
	if (fDisallowed.count(c) != 0 || TextLength() - (fSelEnd - fSelStart) + numBytes > fMaxBytes) {
		beep();
		return;
	}
	_ReplaceSelection(bytes, numBytes);
}

bool BTextView::WantsKey(const char* bytes, int32 numBytes) const
{
	return fEditable && numBytes == 1 && bytes[0] == B_ENTER;
}

void BTextView::KeyDown(const char* bytes, int32 numBytes)
{
	if (numBytes <= 0)
		return;
	const bool shift = (_MessageModifiers() & B_SHIFT_KEY) != 0;
	// The end that moves, opposite the anchor; with nothing selected both are the same.
	const int32 caret = fSelStart != fAnchor ? fSelStart : fSelEnd;
	switch (bytes[0]) {
		case B_TAB:
			BView::KeyDown(bytes, numBytes);
			return;
		case B_BACKSPACE:
			if (!fEditable || (fSelStart == fSelEnd && fSelStart == 0))
				return;
			if (fSelStart == fSelEnd)
				fSelStart = _PreviousChar(fSelStart);
			_ReplaceSelection(nullptr, 0);
			return;
		case B_DELETE:
			if (!fEditable || (fSelStart == fSelEnd && fSelEnd == TextLength()))
				return;
			if (fSelStart == fSelEnd)
				fSelEnd = _NextChar(fSelEnd);
			_ReplaceSelection(nullptr, 0);
			return;
		case B_LEFT_ARROW:
			// Without Shift, an arrow first drops the selection and goes to its edge instead of
			// stepping a character.
			if (!shift && fSelStart != fSelEnd)
				_MoveCaret(fSelStart, false);
			else
				_MoveCaret(_PreviousChar(caret), shift);
			return;
		case B_RIGHT_ARROW:
			if (!shift && fSelStart != fSelEnd)
				_MoveCaret(fSelEnd, false);
			else
				_MoveCaret(_NextChar(caret), shift);
			return;
		case B_UP_ARROW:
		case B_DOWN_ARROW: {
			// Moves by one line height and looks up the nearest gap there. No column is
			// remembered, so passing a short line loses the old horizontal place.
			BPoint at = PointAt(caret);
			at.y += bytes[0] == B_UP_ARROW ? -LineHeight() : LineHeight();
			if (at.y < fTextRect.top)
				_MoveCaret(0, shift);
			else if (LineAt(caret) == CountLines() - 1 && bytes[0] == B_DOWN_ARROW)
				_MoveCaret(TextLength(), shift);
			else
				_MoveCaret(OffsetAt(at), shift);
			return;
		}
		case B_HOME:
			_MoveCaret(fLines[LineAt(caret)], shift);
			return;
		case B_END:
			_MoveCaret(_LineEnd(LineAt(caret)), shift);
			return;
		case B_PAGE_UP:
		case B_PAGE_DOWN:
		case B_ESCAPE:
		case B_INSERT:
		case B_FUNCTION_KEY:
			return;
		default:
			break;
	}
	if (!fEditable)
		return;
	// Other control codes are not text. The cast matters where char is signed: the first byte of a
	// multibyte character would be negative and be dropped here.
	if (static_cast<unsigned char>(bytes[0]) < 0x20 && bytes[0] != B_ENTER)
		return;
	_TypeText(bytes, numBytes);
}
