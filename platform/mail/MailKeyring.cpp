/*
 * Runs each libsecret call on a detached thread and waits a limited time for it, so a silent bus
 * cannot hold the caller. Store, Lookup and Remove wrap their call in a closure for RunBounded,
 * which checks for a session bus before it starts the thread. Caller and worker share one
 * KeyringCall: the worker fills it under its lock, and the caller copies the result out.
 */
#include <mail/MailKeyring.h>

#include <libsecret/secret.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <thread>

namespace {

const auto kKeyringWait = std::chrono::seconds(5);

const SecretSchema* PasswordSchema()
{
	// Kept until the program ends, as a worker that was given up may still use it. The empty
	// braces zero the attributes, so the list ends after "user".
	static const SecretSchema schema = [] {
		SecretSchema made{};
		made.name = "com.zelk.register.MailServer";
		made.flags = SECRET_SCHEMA_NONE;
		made.attributes[0] = {"server", SECRET_SCHEMA_ATTRIBUTE_STRING};
		made.attributes[1] = {"user", SECRET_SCHEMA_ATTRIBUTE_STRING};
		return made;
	}();
	return &schema;
}

// Without an address and without the usual socket, GLib would try to start
// a bus of its own: there is no keyring to ask then.
bool SessionBusThere()
{
	const char* address = getenv("DBUS_SESSION_BUS_ADDRESS");
	if (address != nullptr && address[0] != '\0')
		return true;
	const char* runtime = getenv("XDG_RUNTIME_DIR");
	struct stat info;
	return runtime != nullptr && runtime[0] != '\0'
		&& stat((std::string(runtime) + "/bus").c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// One keyring call on a thread of its own, waited for at most kKeyringWait;
// a call given up is cancelled and finishes alone, touching only this.
struct KeyringCall {
	std::mutex lock;
	std::condition_variable finished;
	bool done = false;
	status_t status = B_ERROR;
	std::string value;
	// Released only when caller and worker have both let go of the struct, so a late cancel still
	// has its object.
	GCancellable* cancel = g_cancellable_new();

	~KeyringCall() { g_object_unref(cancel); }
};

using KeyringWork = std::function<status_t(GCancellable*, std::string*)>;

// The thread gets copies of the closure and of the shared pointer, so both outlive a caller that
// gave up. *value is written only on B_OK.
status_t RunBounded(const KeyringWork& work, std::string* value = nullptr)
{
	if (!SessionBusThere())
		return B_ERROR;
	auto call = std::make_shared<KeyringCall>();
	std::thread([call, work] {
		// Filled without the lock: wait_for must take the lock again to return, so holding it
		// during the call would defeat the time limit.
		std::string found;
		status_t status = work(call->cancel, &found);
		std::lock_guard<std::mutex> guard(call->lock);
		call->status = status;
		call->value = std::move(found);
		call->done = true;
		call->finished.notify_all();
	}).detach();
	std::unique_lock<std::mutex> guard(call->lock);
	// Testing done also covers a worker that finished before the wait began, and a spurious
	// wake-up.
	if (!call->finished.wait_for(guard, kKeyringWait, [&] { return call->done; })) {
		g_cancellable_cancel(call->cancel);
		fprintf(stderr,
			"Mail: the desktop keyring did not answer; the mail settings file "
			"is used instead.\n");
		return B_TIMED_OUT;
	}
	if (value != nullptr && call->status == B_OK)
		*value = call->value;
	return call->status;
}

// libsecret's words, which never hold the password.
status_t Failed(GError* error, const char* what)
{
	if (error == nullptr)
		return B_ERROR;
	fprintf(stderr, "Mail: the desktop keyring could not %s the password: %s\n", what,
		error->message);
	g_error_free(error);
	return B_ERROR;
}

class SecretServiceKeyring : public MailKeyring {
public:
	status_t Store(const std::string& server, const std::string& user,
		const std::string& password) override
	{
		std::string label = "Mail server password for " + user + " at " + server;
		return RunBounded([=](GCancellable* cancel, std::string*) -> status_t {
			GError* error = nullptr;
			gboolean stored = secret_password_store_sync(PasswordSchema(),
				SECRET_COLLECTION_DEFAULT, label.c_str(), password.c_str(), cancel, &error,
				"server", server.c_str(), "user", user.c_str(), nullptr);
			return stored ? B_OK : Failed(error, "keep");
		});
	}

	status_t Lookup(const std::string& server, const std::string& user,
		std::string* password) override
	{
		// The strings are captured by value, as the worker may outlast this method. The password
		// pointer is not captured: RunBounded fills it on the caller's thread.
		return RunBounded([=](GCancellable* cancel, std::string* found) -> status_t {
			GError* error = nullptr;
			gchar* secret = secret_password_lookup_sync(PasswordSchema(), cancel, &error,
				"server", server.c_str(), "user", user.c_str(), nullptr);
			// Neither a secret nor an error means that nothing matched.
			if (secret == nullptr)
				return error != nullptr ? Failed(error, "find") : B_ENTRY_NOT_FOUND;
			*found = secret;
			secret_password_free(secret);
			return B_OK;
		},
			password);
	}

	status_t Remove(const std::string& server, const std::string& user) override
	{
		return RunBounded([=](GCancellable* cancel, std::string*) -> status_t {
			GError* error = nullptr;
			// The return value only tells whether something was removed, so error decides: nothing
			// to remove still gives B_OK.
			secret_password_clear_sync(PasswordSchema(), cancel, &error, "server",
				server.c_str(), "user", user.c_str(), nullptr);
			return error == nullptr ? B_OK : Failed(error, "forget");
		});
	}
};

}  // namespace

MailKeyring& MailKeyring::Default()
{
	static SecretServiceKeyring keyring;
	return keyring;
}
