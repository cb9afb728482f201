#ifndef PLATFORM_TESTING_TINYSMTPSERVER_H
#define PLATFORM_TESTING_TINYSMTPSERVER_H

// For tests: an SMTP server on 127.0.0.1 (a free port) that takes one
// connection after another on a thread of its own and speaks just enough to
// accept messages, refuse them, misbehave on purpose (close the connection
// inside the message or after it, refuse a login) or say nothing at all;
// with startTls it offers STARTTLS under a certificate of its own for
// "localhost" and 127.0.0.1, which CertificateFile() holds for the client to
// trust, and offers AUTH only once TLS is on. Every wait is bounded; what it
// recorded is read after Finish(). Tests that include it link OpenSSL.

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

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
		int recipientAnswer = 250;	 // what RCPT TO is answered
		bool offerUtf8 = false;		 // SMTPUTF8 among the extensions
		bool silent = false;		 // takes connections, never answers
		bool offer8BitMime = true;	 // 8BITMIME among the extensions
		bool startTls = false;		 // STARTTLS offered, and AUTH only after it
		int loginAnswer = 235;		 // what AUTH is answered
		int dataAnswer = 250;		 // what the end of the message is answered
		bool dropInData = false;	 // closes after the message's first line
		bool dropAfterData = false;	 // closes at its end, without an answer
	};

	TinySmtpServer()
		: TinySmtpServer(Options{})
	{}

	explicit TinySmtpServer(Options options)
		: fOptions(options)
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
		if (fOptions.startTls)
			MakeCertificate();
		fThread = std::thread([this] { Serve(); });
	}

	~TinySmtpServer()
	{
		Finish();
		close(fListener);
		if (fContext != nullptr)
			SSL_CTX_free(fContext);
		if (!fCertificateFile.empty())
			unlink(fCertificateFile.c_str());
	}

	// The server's certificate (PEM), with startTls.
	const std::string& CertificateFile() const { return fCertificateFile; }
	// Whether a message came after STARTTLS.
	bool DataOverTls() const { return fDataOverTls; }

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
			if ((fTls == nullptr || SSL_pending(fTls) == 0) && !WaitReadable(fd))
				return false;
			ssize_t count = fTls != nullptr ? SSL_read(fTls, chunk, sizeof(chunk))
											: read(fd, chunk, sizeof(chunk));
			if (count <= 0)
				return false;
			fBuffer.append(chunk, size_t(count));
		}
	}

	void Say(int fd, const std::string& text)
	{
		std::string line = text + "\r\n";
		if (fTls != nullptr)
			SSL_write(fTls, line.data(), int(line.size()));
		else
			(void)!write(fd, line.data(), line.size());
	}

	// A key and a certificate made now, valid for an hour.
	void MakeCertificate()
	{
		EVP_PKEY* key = EVP_EC_gen("P-256");
		X509* certificate = X509_new();
		ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
		X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
		X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
		X509_set_pubkey(certificate, key);
		X509_NAME* name = X509_get_subject_name(certificate);
		X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
			reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
		X509_set_issuer_name(certificate, name);
		X509V3_CTX context;
		X509V3_set_ctx_nodb(&context);
		X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
		for (auto [nid, value] : {std::pair{NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"},
				 std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
			X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
			X509_add_ext(certificate, extension, -1);
			X509_EXTENSION_free(extension);
		}
		X509_sign(certificate, key, EVP_sha256());

		char path[] = "/tmp/tiny-smtp-XXXXXX";
		int fd = mkstemp(path);
		fCertificateFile = path;
		FILE* file = fdopen(fd, "w");
		PEM_write_X509(file, certificate);
		fclose(file);

		fContext = SSL_CTX_new(TLS_server_method());
		SSL_CTX_use_certificate(fContext, certificate);
		SSL_CTX_use_PrivateKey(fContext, key);
		X509_free(certificate);
		EVP_PKEY_free(key);
	}

	bool StartTls(int fd)
	{
		Say(fd, "220 go ahead");
		fTls = SSL_new(fContext);
		SSL_set_fd(fTls, fd);
		if (SSL_accept(fTls) == 1)
			return true;
		EndTls();
		return false;
	}

	void EndTls()
	{
		if (fTls == nullptr)
			return;
		SSL_free(fTls);
		fTls = nullptr;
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
			EndTls();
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
				bool beforeTls = fOptions.startTls && fTls == nullptr;
				std::string extensions;
				if (beforeTls)
					extensions += "\r\n250-STARTTLS";
				if (fOptions.offerLogin && !beforeTls)
					extensions += "\r\n250-AUTH PLAIN LOGIN";
				if (fOptions.offerUtf8)
					extensions += "\r\n250-SMTPUTF8";
				if (fOptions.offer8BitMime)
					extensions += "\r\n250-8BITMIME";
				Say(fd, "250-tiny" + extensions + "\r\n250 HELP");
			} else if (line == "STARTTLS" && fOptions.startTls && fTls == nullptr) {
				fBuffer.clear();
				if (!StartTls(fd))
					break;
			} else if (verb == "AUTH" && line.rfind("AUTH LOGIN", 0) == 0) {
				std::string user;
				std::string password;
				Say(fd, "334 VXNlcm5hbWU6");
				ReadLine(fd, &user);
				Say(fd, "334 UGFzc3dvcmQ6");
				ReadLine(fd, &password);
				fLogin = user + " " + password;
				Say(fd, fOptions.loginAnswer == 235 ? "235 welcome" : std::to_string(fOptions.loginAnswer) + " no such login");
			} else if (verb == "AUTH") {
				std::string rest = line.size() > 11 ? line.substr(11) : "";
				if (rest.empty()) {
					Say(fd, "334 ");
					ReadLine(fd, &rest);
				}
				fLogin = rest;
				Say(fd, fOptions.loginAnswer == 235 ? "235 welcome" : std::to_string(fOptions.loginAnswer) + " no such login");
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
				fDataOverTls = fDataOverTls || fTls != nullptr;
				Say(fd, fOptions.dataAnswer == 250 ? "250 queued" : std::to_string(fOptions.dataAnswer) + " try again later");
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
	std::string fCertificateFile;
	SSL_CTX* fContext = nullptr;
	SSL* fTls = nullptr;  // the connection's TLS, once STARTTLS began
	bool fDataOverTls = false;
};

#endif
