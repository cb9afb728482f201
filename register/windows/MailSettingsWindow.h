#pragma once

#include <interface/Window.h>
#include <mail/MailSettings.h>

#include <string>

class BButton;
class BMenuField;
class BTextControl;
class BTextView;

// The mail settings as a buyer sets them: the sender, the SMTP server, its
// port and security, the login and an optional file of certificates to
// trust. "Test" connects as delivery would and shows what the server
// answered, on a thread of its own so the window goes on; "Save" (the
// default button) writes the settings, the password into the desktop
// keyring when one answers, else into the settings file private to its
// owner. Runs on its own thread; made and shown by the order window.
class MailSettingsWindow : public BWindow {
public:
	explicit MailSettingsWindow(BRect frame);

	void Show() override;
	void MessageReceived(BMessage* message) override;

	static const char* const kTitle;

private:
	BTextControl* AddField(BView* back, float y, const char* name, const char* label,
		const std::string& text);
	void AddSecurityField(BView* back, float y);
	// The settings the fields hold, over those that were loaded; an empty
	// text, or the reason they cannot be used.
	std::string ReadFields(MailSettings* settings) const;
	int32 SecurityIndex() const;
	void Test();
	void Tested(BMessage* message);
	void Save();
	void ShowAnswer(const std::string& text);

	MailSettings fLoaded;
	BTextControl* fName;
	BTextControl* fAddress;
	BTextControl* fServer;
	BTextControl* fPort;
	BMenuField* fSecurity;
	BTextControl* fUser;
	BTextControl* fPassword;
	BTextControl* fCaFile;
	BTextView* fAnswer;
	BButton* fTest;
	BButton* fSave;
};
