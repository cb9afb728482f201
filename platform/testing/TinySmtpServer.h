#ifndef PLATFORM_TESTING_TINYSMTPSERVER_H
#define PLATFORM_TESTING_TINYSMTPSERVER_H

// For tests: an SMTP server on 127.0.0.1 (a free port) that takes one
// connection after another on a thread of its own and speaks just enough to
// accept messages, refuse them, misbehave on purpose (close the connection
// inside the message or after it, refuse a login) or say nothing at all. It
// never offers STARTTLS. Every wait is bounded;
// what it recorded is read after Finish().

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

class TinySmtpServer {
public:
	struct Options {
		bool offerLogin = false;
		int recipientAnswer = 250;	// what RCPT TO is answered
		bool offerUtf8 = false;	// SMTPUTF8 among the extensions
		bool silent = false;	// takes connections, never answers
		int loginAnswer = 235;	// what AUTH is answered
		int dataAnswer = 250;	// what the end of the message is answered
		bool dropInData = false;	// closes after the message's first line
		bool dropAfterData = false;	// closes at its end, without an answer
	};

	TinySmtpServer() : TinySmtpServer(Options{}) {}

	explicit TinySmtpServer(Options options) : fOptions(options)
	{
		fListener = socket(AF_INET, SOCK_STREAM, 0);
		sockaddr_in address{};
		address.sin_family = AF_INET;
		address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
		bind(fListener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
		socklen_t length = sizeof(address);
		getsockname(fListener, reinterpret_cast<sockaddr*>(&address), &length);
		fPort = ntohs(address.sin_port);
		listen(fListener, 4);
		fThread = std::thread([this] { Serve(); });
	}

	~TinySmtpServer()
	{
		Finish();
		close(fListener);
	}

	int Port() const { return fPort; }

	// Ends the server's thread; what it recorded is read after this.
	void Finish()
	{
		fStop = true;
		if (fThread.joinable())
			fThread.join();
	}
	bool Connected() const { return fConnections > 0; }
	int Connections() const { return fConnections; }
	const std::vector<std::string>& Commands() const { return fCommands; }
	const std::string& Data() const { return fData; }
	const std::string& Login() const { return fLogin; }

private:
	// Waits until told to stop; what has arrived is read even then.
	bool WaitReadable(int fd)
	{
		while (true) {
			pollfd p{fd, POLLIN, 0};
			if (poll(&p, 1, 50) > 0)
				return true;
			if (fStop)
				return false;
		}
	}

	bool ReadLine(int fd, std::string* line)
	{
		while (true) {
			size_t end = fBuffer.find("\r\n");
			if (end != std::string::npos) {
				*line = fBuffer.substr(0, end);
				fBuffer.erase(0, end + 2);
				return true;
			}
			char chunk[4096];
			if (!WaitReadable(fd))
				return false;
			ssize_t count = read(fd, chunk, sizeof(chunk));
			if (count <= 0)
				return false;
			fBuffer.append(chunk, size_t(count));
		}
	}

	static void Say(int fd, const std::string& text)
	{
		std::string line = text + "\r\n";
		(void)!write(fd, line.data(), line.size());
	}

	void Serve()
	{
		while (WaitReadable(fListener)) {
			int fd = accept(fListener, nullptr, nullptr);
			if (fd < 0)
				return;
			fConnections++;
			if (fOptions.silent) {
				char chunk[4096];
				while (WaitReadable(fd) && read(fd, chunk, sizeof(chunk)) > 0) {
				}
			} else {
				Converse(fd);
			}
			close(fd);
		}
	}

	void Converse(int fd)
	{
		fBuffer.clear();
		Say(fd, "220 tiny ESMTP");
		std::string line;
		while (ReadLine(fd, &line)) {
			fCommands.push_back(line);
			std::string verb = line.substr(0, 4);
			if (verb == "EHLO") {
				std::string extensions = fOptions.offerLogin ? "\r\n250-AUTH PLAIN" : "";
				if (fOptions.offerUtf8)
					extensions += "\r\n250-SMTPUTF8";
				Say(fd, "250-tiny" + extensions + "\r\n250 8BITMIME");
			}
			else if (verb == "AUTH") {
				std::string rest = line.size() > 11 ? line.substr(11) : "";
				if (rest.empty()) {
					Say(fd, "334 ");
					ReadLine(fd, &rest);
				}
				fLogin = rest;
				Say(fd, fOptions.loginAnswer == 235 ? "235 welcome"
					: std::to_string(fOptions.loginAnswer) + " no such login");
			} else if (verb == "MAIL")
				Say(fd, "250 ok");
			else if (verb == "RCPT")
				Say(fd, std::to_string(fOptions.recipientAnswer) + " recipient");
			else if (verb == "DATA") {
				Say(fd, "354 go on");
				while (ReadLine(fd, &line) && line != ".") {
					fData += (line.rfind("..", 0) == 0 ? line.substr(1) : line) + "\r\n";
					if (fOptions.dropInData)
						return;
				}
				if (fOptions.dropAfterData)
					return;
				Say(fd, fOptions.dataAnswer == 250 ? "250 queued"
					: std::to_string(fOptions.dataAnswer) + " try again later");
			} else if (verb == "QUIT") {
				Say(fd, "221 bye");
				break;
			} else
				Say(fd, "250 ok");
		}
	}

	Options fOptions;
	int fListener = -1;
	int fPort = 0;
	std::thread fThread;
	std::atomic<bool> fStop{false};
	std::atomic<int> fConnections{0};
	std::string fBuffer;
	std::vector<std::string> fCommands;
	std::string fData;
	std::string fLogin;
};

#endif
