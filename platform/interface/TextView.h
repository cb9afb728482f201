#ifndef PLATFORM_INTERFACE_TEXTVIEW_H
#define PLATFORM_INTERFACE_TEXTVIEW_H

#include <interface/View.h>

#include <set>
#include <string>
#include <vector>

class BClipboard;
struct text_run_array;

// Editable, selectable text in one font and colour: lines break at
// newlines and, with word wrap on, between words at the text rectangle's
// right edge. The view scrolls itself to keep the caret in sight.
class BTextView : public BView {
public:
	BTextView(BRect frame, const char* name, BRect textRect, uint32 resizingMode,
		uint32 flags);
	BTextView(BRect frame, const char* name, BRect textRect, const BFont* font,
		const rgb_color* color, uint32 resizingMode, uint32 flags);
	~BTextView() override;

	void AttachedToWindow() override;
	void Draw(BRect updateRect) override;
	void MouseDown(BPoint where) override;
	void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage) override;
	void MouseUp(BPoint where) override;
	void KeyDown(const char* bytes, int32 numBytes) override;
	// An editable text view takes Enter as a new line.
	bool WantsKey(const char* bytes, int32 numBytes) const override;
	void MakeFocus(bool focus = true) override;
	// The caret shows only while the window is the active one.
	void WindowActivated(bool active) override;
	void FrameResized(float width, float height) override;
	void MessageReceived(BMessage* message) override;

	void SetText(const char* text);
	void SetText(const char* text, int32 length);
	const char* Text() const;
	int32 TextLength() const;
	void GetText(int32 offset, int32 length, char* buffer) const;
	char ByteAt(int32 offset) const;
	void Insert(const char* text);
	void Insert(const char* text, int32 length);
	void Insert(int32 offset, const char* text, int32 length);
	void Delete();
	void Delete(int32 start, int32 finish);
	// The selection through a clipboard's "text/plain".
	virtual void Cut(BClipboard* clipboard);
	virtual void Copy(BClipboard* clipboard);
	virtual void Paste(BClipboard* clipboard);

	int32 CountLines() const;
	int32 CurrentLine() const;
	void GoToLine(int32 line);
	int32 LineAt(int32 offset) const;
	float LineHeight(int32 line = 0) const;
	float TextHeight(int32 startLine, int32 endLine) const;
	float LineWidth(int32 line = 0) const;
	BPoint PointAt(int32 offset, float* height = nullptr) const;
	int32 OffsetAt(BPoint point) const;

	virtual void Select(int32 start, int32 finish);
	void SelectAll();
	void GetSelection(int32* start, int32* finish) const;
	void ScrollToOffset(int32 offset);
	void ScrollToSelection();

	void SetTextRect(BRect rect);
	BRect TextRect() const;
	void SetWordWrap(bool wrap);
	bool DoesWordWrap() const;
	void SetAlignment(alignment flag);
	alignment Alignment() const;
	void MakeEditable(bool editable = true);
	bool IsEditable() const;
	void MakeSelectable(bool selectable = true);
	bool IsSelectable() const;
	void SetMaxBytes(int32 max);
	int32 MaxBytes() const;
	void DisallowChar(uint32 c);
	void AllowChar(uint32 c);
	// A password's field: each character is drawn as a bullet, and the
	// text is neither copied nor cut. Text() is what was typed.
	void HideTyping(bool enabled);
	bool IsTypingHidden() const;
	void SetFontAndColor(const BFont* font, uint32 mode = B_FONT_ALL,
		const rgb_color* color = nullptr);
	void GetFontAndColor(BFont* font, uint32* mode, rgb_color* color = nullptr) const;

protected:
	// Every change of the text goes through these two.
	virtual void InsertText(const char* text, int32 length, int32 offset,
		const text_run_array* runs);
	virtual void DeleteText(int32 fromOffset, int32 toOffset);

private:
	void _Layout();
	// The text from start to end as it is drawn, and its width.
	std::string _ShownText(int32 start, int32 end) const;
	float _TextWidth(int32 start, int32 end) const;
	float _LineLeft(int32 line) const;
	int32 _LineEnd(int32 line) const;
	int32 _PreviousChar(int32 offset) const;
	int32 _NextChar(int32 offset) const;
	void _MoveCaret(int32 offset, bool extend);
	void _TypeText(const char* bytes, int32 numBytes);
	// Typing and pasting: the selection becomes text (as far as the rules
	// let it); returns the bytes inserted.
	int32 _ReplaceSelection(const char* text, int32 length);
	void _Edited(const std::vector<int32>& before, int32 from, int32 oldEnd, int32 newEnd);
	void _InvalidateLines(int32 first, int32 last);
	void _Changed();
	// The vertical bar of a scroll view follows the text's height.
	void _UpdateScrollBar();
	// The input method's text being composed, shown underlined at the caret.
	void _SetComposing(const BMessage* message);
	void _DrawComposing();

	std::string fText;
	std::vector<int32> fLines;	// offset where each line starts
	BRect fTextRect;
	int32 fSelStart = 0;
	int32 fSelEnd = 0;
	int32 fAnchor = 0;
	bool fWordWrap = true;
	alignment fAlignment = B_ALIGN_LEFT;
	bool fEditable = true;
	bool fSelectable = true;
	bool fSelecting = false;
	bool fTypingHidden = false;
	int32 fMaxBytes = INT32_MAX;
	std::set<uint32> fDisallowed;
	rgb_color fTextColor = {0, 0, 0, 255};
	std::string fComposing;	 // not part of the text until it is committed
};

#endif
