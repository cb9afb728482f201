/*
 * A one-shot mail server for tests of SMTP clients. The constructor opens the port and starts the
 * thread, which answers commands by their first four letters and records commands, login and
 * message text. The test connects to Port, then calls Finish, and reads the records after that,
 * because they have no lock and it is the join that makes them visible. Connected is atomic and
 * can be asked at any time.
 */
#ifndef PLATFORM_TESTS_SERVICES_TINYSMTPSERVER_H
#define PLATFORM_TESTS_SERVICES_TINYSMTPSERVER_H

// An SMTP server on 127.0.0.1 that takes one connection on a thread of its
// own and speaks just enough to accept one message. Every wait is bounded.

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
		bool offerLogin;
		int recipientAnswer;	// what RCPT TO is answered
	};

	explicit TinySmtpServer(Options options = {false, 250}) : fOptions(options)
	{
		fListener = socket(AF_INET, SOCK_STREAM, 0);
		sockaddr_in address{};
		address.sin_family = AF_INET;
		address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
		// The port is left at 0, so the system picks a free one and getsockname tells which.
		bind(fListener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
		socklen_t length = sizeof(address);
		getsockname(fListener, reinterpret_cast<sockaddr*>(&address), &length);
		fPort = ntohs(address.sin_port);
		// Listening starts before the constructor returns, so a client can connect at once even if
		// the thread hasn't run yet.
		listen(fListener, 1);
		fThread = std::thread([this] { Serve(); });
	}

	~TinySmtpServer()
	{
		// May be the second call; joinable is false by then. The listener is closed after the
		// join, as the thread may still be polling it.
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
	bool Connected() const { return fConnected; }
	const std::vector<std::string>& Commands() const { return fCommands; }
	const std::string& Data() const { return fData; }
	const std::string& Login() const { return fLogin; }

private:
	// Waits up to 100 times 50 ms, about five seconds. Once fStop is set, it gives up after the
	// first poll that finds nothing.
	bool WaitReadable(int fd)
	{
		// What has arrived is read even once told to stop.
		for (int waited = 0; waited < 100; waited++) {
			pollfd p{fd, POLLIN, 0};
			if (poll(&p, 1, 50) > 0)
				return true;
			if (fStop)
				return false;
		}
		return false;
	}

	// Returns one line without its CRLF. Bytes after it stay in fBuffer for the next call, so
	// commands sent together, or a line split over several reads, come out right. False means a
	// timeout, an error or a closed connection.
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
		if (!WaitReadable(fListener))
			return;
		int fd = accept(fListener, nullptr, nullptr);
		if (fd < 0)
			return;
		fConnected = true;
		Say(fd, "220 tiny ESMTP");
		std::string line;
		while (ReadLine(fd, &line)) {
			fCommands.push_back(line);
			std::string verb = line.substr(0, 4);
			if (verb == "EHLO")
				Say(fd, fOptions.offerLogin ? "250-tiny\r\n250 AUTH PLAIN" : "250 tiny");
			else if (verb == "AUTH") {
				// "AUTH PLAIN " is 11 characters long, and the login may follow on the same line.
				// If not, an empty challenge asks for it, and the next line is taken as the login
				// without entering fCommands.
				std::string rest = line.size() > 11 ? line.substr(11) : "";
				if (rest.empty()) {
					Say(fd, "334 ");
					ReadLine(fd, &rest);
				}
				fLogin = rest;
				Say(fd, "235 welcome");
			} else if (verb == "MAIL")
				Say(fd, "250 ok");
			else if (verb == "RCPT")
				Say(fd, std::to_string(fOptions.recipientAnswer) + " recipient");
			else if (verb == "DATA") {
				Say(fd, "354 go on");
				// A lone dot ends the message. Clients double a dot at the start of a line, so
				// "..x" is stored as ".x". Each line gets its CRLF back.
				while (ReadLine(fd, &line) && line != ".")
					fData += (line.rfind("..", 0) == 0 ? line.substr(1) : line) + "\r\n";
				Say(fd, "250 queued");
			} else if (verb == "QUIT") {
				Say(fd, "221 bye");
				break;
			} else
				Say(fd, "250 ok");
		}
		close(fd);
	}

	Options fOptions;
	int fListener = -1;
	int fPort = 0;
	std::thread fThread;
	std::atomic<bool> fStop{false};
	std::atomic<bool> fConnected{false};
	std::string fBuffer;
	std::vector<std::string> fCommands;
	std::string fData;
	std::string fLogin;
};

#endif
