/*
 * Delivers queued message files in numbered rounds on a worker thread. SendQueued sets a flag and
 * wakes Run, which calls SendRound; that lists the outbox, passes each file to SendFile and
 * reports to the messenger at the start and the end. The flag and the round counter are shared
 * under fLock, while fQuit is atomic because a round reads it without the lock. Sender and
 * recipients are read back from each file's header.
 */
#include <mail/MailSender.h>

#include <mail/MailMessage.h>
#include <mail/MailOutbox.h>
#include <mail/MailSettings.h>
#include <mail/MailText.h>
#include <mail/MailKeyring.h>
#include <mail/SmtpDelivery.h>

#include <app/Message.h>

#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The header fields of a queued message, folded lines joined.
std::vector<std::pair<std::string, std::string>> HeaderFields(const std::string& text)
{
	std::vector<std::pair<std::string, std::string>> fields;
	size_t start = 0;
	while (start < text.size()) {
		size_t end = text.find("\r\n", start);
		// The empty line ends the header; a text without a further CRLF ends it too.
		if (end == std::string::npos || end == start)
			break;
		std::string line = text.substr(start, end - start);
		start = end + 2;
		size_t colon = line.find(':');
		if ((line[0] == ' ' || line[0] == '\t') && !fields.empty())
			fields.back().second += line;
		else if (colon != std::string::npos)
			fields.emplace_back(line.substr(0, colon), line.substr(colon + 1));
	}
	return fields;
}

// The sender and the recipients a queued message names.
status_t Envelope(const std::string& text, std::string* from,
	std::vector<std::string>* recipients)
{
	std::vector<std::string> senders;
	for (const auto& [name, value] : HeaderFields(text)) {
		bool ok = true;
		if (strcasecmp(name.c_str(), "From") == 0)
			ok = mail_text::ParseAddressList(value, &senders);
		else if (strcasecmp(name.c_str(), "To") == 0 || strcasecmp(name.c_str(), "Cc") == 0)
			ok = mail_text::ParseAddressList(value, recipients);
		if (!ok)
			return B_MAIL_INVALID_MAIL;
	}
	if (senders.empty())
		return B_MAIL_INVALID_MAIL;
	if (recipients->empty())
		return B_MAIL_NO_RECIPIENT;
	*from = senders.front();
	return B_OK;
}

// Failures of one message; the others would fail the next one as well.
bool OnlyThisMessage(status_t status)
{
	// A status missing here, such as a refused password, ends the round instead of being met again
	// for each file.
	return status == B_MAIL_UNKNOWN_USER || status == B_MAIL_INVALID_MAIL
		|| status == B_MAIL_NO_RECIPIENT || status == B_MAIL_ACCESS_ERROR
		|| status == B_BUSY || status == B_ENTRY_NOT_FOUND;
}

// Not failures: another process has the message, or has delivered it.
bool NotOurs(status_t status)
{
	return status == B_BUSY || status == B_ENTRY_NOT_FOUND;
}

bool ReadAll(int fd, std::string* text)
{
	char buffer[8192];
	ssize_t count;
	while ((count = read(fd, buffer, sizeof(buffer))) > 0)
		text->append(buffer, size_t(count));
	// read gives 0 at the end of the file and -1 on an error, when text may hold a part.
	return count == 0;
}

}  // namespace

// fThread is declared last, so the members Run uses are ready before the thread starts.
MailSender::MailSender(const BMessenger& target)
	: fTarget(target),
	  fThread([this] { Run(); })
{
}

MailSender::~MailSender()
{
	{
		// Although fQuit is atomic, it is set under the lock: otherwise it could change between
		// Run's test and its wait, and the wake-up would be lost.
		std::lock_guard<std::mutex> lock(fLock);
		fQuit = true;
	}
	fWake.notify_one();
	fThread.join();
}

int32 MailSender::SendQueued()
{
	int32 round;
	{
		std::lock_guard<std::mutex> lock(fLock);
		fAsked = true;
		// During round 3 fRounds is 3, so the answer is 4. A second call before round 4 begins
		// gets 4 as well, since fAsked holds one request, not a count.
		round = fRounds + 1;
	}
	fWake.notify_one();
	return round;
}

int32 MailSender::CountWaiting()
{
	return int32(mail_outbox::Waiting(MailSettings::Load().EffectiveOutbox()).size());
}

void MailSender::Run()
{
	while (true) {
		int32 round;
		{
			std::unique_lock<std::mutex> lock(fLock);
			fWake.wait(lock, [this] { return fAsked || fQuit; });
			// Quitting comes first: a round asked for but not begun is dropped, and its messages
			// stay in the outbox.
			if (fQuit)
				return;
			// Cleared before the outbox is listed, so a request that comes during the round starts
			// another.
			fAsked = false;
			round = ++fRounds;
		}
		SendRound(round);
	}
}

void MailSender::SendRound(int32 round)
{
	// Loaded anew for each round, so changed settings apply from the next one.
	MailSettings settings = MailSettings::Load();
	std::vector<std::string> waiting = mail_outbox::Waiting(settings.EffectiveOutbox());
	BMessage sending(MAIL_SENDING);
	sending.AddInt32("round", round);
	sending.AddInt32("waiting", int32(waiting.size()));
	fTarget.SendMessage(&sending);

	status_t result = B_OK;
	std::string resultReply;
	int32 sent = 0;
	bool server = !settings.smtpServer.empty();
	// The keyring may take seconds to answer, so it is asked only when there is something to
	// deliver.
	if (server && !waiting.empty())
		settings.FetchPassword(MailKeyring::Default());
	for (size_t i = 0; server && i < waiting.size() && !fQuit; i++) {
		std::string reply;
		status_t status = SendFile(settings, waiting[i], &reply);
		if (status == B_OK)
			sent++;
		else if (result == B_OK && !NotOurs(status)) {
			result = status;
			resultReply = reply;
		}
		if (status != B_OK && !OnlyThisMessage(status))
			break;
	}
	// No MAIL_SEND_DONE follows when the sender is being deleted.
	if (fQuit)
		return;
	BMessage done(MAIL_SEND_DONE);
	done.AddInt32("round", round);
	done.AddInt32("status", result);
	done.AddString("reply", resultReply.c_str());
	done.AddInt32("sent", sent);
	// Counted again, as messages may have been queued or taken by another process meanwhile.
	done.AddInt32("waiting", CountWaiting());
	done.AddBool("server", server);
	fTarget.SendMessage(&done);
}

status_t MailSender::SendFile(const MailSettings& settings, const std::string& path,
	std::string* reply)
{
	int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
	if (fd < 0)
		return B_ENTRY_NOT_FOUND;
	// The lock keeps two senders from delivering one message twice; once it
	// is held, the file must still be the queued one (not moved to "sent").
	struct stat opened;
	struct stat named;
	status_t status = B_OK;
	std::string text;
	std::string from;
	std::vector<std::string> recipients;
	// Does not wait for the lock: a file held elsewhere is passed over with B_BUSY.
	if (flock(fd, LOCK_EX | LOCK_NB) != 0)
		status = B_BUSY;
	else if (fstat(fd, &opened) != 0 || stat(path.c_str(), &named) != 0
		|| opened.st_ino != named.st_ino || opened.st_dev != named.st_dev)
		status = B_ENTRY_NOT_FOUND;
	else if (!ReadAll(fd, &text))
		status = B_IO_ERROR;
	else
		status = Envelope(text, &from, &recipients);
	if (status == B_OK)
		status = smtp_delivery::Deliver(settings, from, recipients, text, &fQuit,
			reply);
	if (status == B_OK)
		status = mail_outbox::MarkSent(path);
	// Closing gives up the lock, and comes after MarkSent so that the next holder finds the path
	// gone.
	close(fd);
	return status;
}
