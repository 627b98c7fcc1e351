/*
 * Keeps named secrets in the desktop's secret service through libsecret, turning its asynchronous
 * calls into blocking ones with a limit on the wait. The store opens its Connection at first use,
 * and each call on it goes through await(), which runs a private main context until the callback
 * delivers an Answer. A store that cannot be opened sets absent_, and a later call without an
 * answer sets stalled_; after either, find() and keep() return at once with nothing.
 */
#include "engine/DesktopSecretStore.h"

#include <libsecret/secret.h>
#include <sys/stat.h>

#include <cstdlib>
#include <functional>

namespace engine {
namespace {

constexpr const char* kNameAttribute = "name";
constexpr guint kLongestWaitMs = 3000;
/// After a cancel, how long the library may take to hand the call back.
constexpr guint kLongestCancelMs = 500;

/// What an asynchronous call hands back. Its callback shares it, as that may come after the caller has given up.
struct Answer {
    GObject* source = nullptr;
    GAsyncResult* result = nullptr;

    ~Answer() {
        if (source) g_object_unref(source);
        if (result) g_object_unref(result);
    }
};
using SharedAnswer = std::shared_ptr<Answer>;
using Start = std::function<void(GCancellable*, GAsyncReadyCallback, gpointer)>;

void deliver(GObject* source, GAsyncResult* result, gpointer data) {
    // Takes over the share that await() allocated for this callback and frees it on return. A late
    // answer thus still has an Answer to write to.
    const std::unique_ptr<SharedAnswer> answer(static_cast<SharedAnswer*>(data));
    // References are taken because the library may drop its own after the callback. The source can
    // be null.
    if (source) (*answer)->source = G_OBJECT(g_object_ref(source));
    (*answer)->result = G_ASYNC_RESULT(g_object_ref(result));
}

gboolean raise(gpointer flag) {
    *static_cast<bool*>(flag) = true;
    // The timer fires once.
    return G_SOURCE_REMOVE;
}

}  // namespace

/// One connection to the store, whose calls run on a main context of its own.
class DesktopSecretStore::Connection {
public:
    explicit Connection(const std::string& application) : context_(g_main_context_new()), application_(application) {
        // The schema points into application_, so that string must not change and the connection
        // must not be copied.
        schema_.name = application_.c_str();
        schema_.flags = SECRET_SCHEMA_NONE;
        schema_.attributes[0] = {kNameAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING};
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    ~Connection() {
        // The service goes first; the loop then runs what is ready without blocking, and only then
        // is the context released.
        if (service_) g_object_unref(service_);
        // The bus hands back what the proxy's subscriptions held on this context.
        while (g_main_context_iteration(context_, FALSE)) {
        }
        g_main_context_unref(context_);
    }

    /// False when the store does not answer.
    bool open() {
        const SharedAnswer made = await([](GCancellable* cancel, GAsyncReadyCallback done, gpointer data) {
            secret_service_open(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_NONE, cancel, done, data);
        });
        service_ = made ? secret_service_open_finish(made->result, nullptr) : nullptr;
        if (!service_) return false;
        // Opening starts a store that the bus knows how to start; the name has no owner when none runs.
        gchar* owner = g_dbus_proxy_get_name_owner(G_DBUS_PROXY(service_));
        g_free(owner);
        // Only whether the pointer was null matters here; the freed text is not read.
        return owner != nullptr;
    }

    /// Whether a call went unanswered; the connection is of no further use then.
    bool stalled() const { return stalled_; }

    std::optional<std::string> find(const std::string& name) {
        GHashTable* attributes = secret_attributes_build(&schema_, kNameAttribute, name.c_str(), nullptr);
        const SharedAnswer answer = await([&](GCancellable* cancel, GAsyncReadyCallback done, gpointer data) {
            secret_service_lookup(service_, &schema_, attributes, cancel, done, data);
        });
        g_hash_table_unref(attributes);
        // No answer, an error and an unknown name all end as an empty result, which a caller
        // cannot tell apart.
        SecretValue* value = answer ? secret_service_lookup_finish(service_, answer->result, nullptr) : nullptr;
        if (!value) return std::nullopt;
        gsize length = 0;
        const gchar* bytes = secret_value_get(value, &length);
        // Copied by length, so null bytes survive, and before the value that owns the bytes is
        // released.
        std::string secret(bytes, length);
        secret_value_unref(value);
        return secret;
    }

    bool keep(const std::string& name, const std::string& secret) {
        GHashTable* attributes = secret_attributes_build(&schema_, kNameAttribute, name.c_str(), nullptr);
        SecretValue* value = secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain");
        const SharedAnswer answer = await([&](GCancellable* cancel, GAsyncReadyCallback done, gpointer data) {
            // The name serves twice: as the attribute that find() looks up and as the label of the
            // item.
            secret_service_store(service_, &schema_, attributes, SECRET_COLLECTION_DEFAULT, name.c_str(), value, cancel,
                                 done, data);
        });
        secret_value_unref(value);
        g_hash_table_unref(attributes);
        return answer && secret_service_store_finish(service_, answer->result, nullptr);
    }

private:
    /// Starts the call and runs this connection's main context until the answer comes or the wait is over.
    SharedAnswer await(const Start& start) {
        // GLib delivers a call's callback on the context that was the thread's default when the
        // call began. With a private one, waiting here does not run the application's own events.
        // The pop below must match on the same thread.
        g_main_context_push_thread_default(context_);
        const auto answer = std::make_shared<Answer>();
        GCancellable* cancellable = g_cancellable_new();
        // The callback gets its own share of the answer, which deliver() frees.
        start(cancellable, deliver, new SharedAnswer(answer));
        stalled_ = !runUntilAnswered(*answer, kLongestWaitMs);
        if (stalled_) {
            g_cancellable_cancel(cancellable);
            // Gives the cancelled call time to run its callback and let go of its share. The
            // result is ignored: an answer after 3.2 s still counts as a stall and returns null.
            runUntilAnswered(*answer, kLongestCancelMs);
        }
        g_object_unref(cancellable);
        g_main_context_pop_thread_default(context_);
        return stalled_ ? nullptr : answer;
    }

    bool runUntilAnswered(const Answer& answer, guint milliseconds) {
        bool late = false;
        GSource* timer = g_timeout_source_new(milliseconds);
        g_source_set_callback(timer, raise, &late, nullptr);
        // The timer sits on the same context as the answer, so that the blocking iteration wakes
        // even if nothing else happens.
        g_source_attach(timer, context_);
        while (!answer.result && !late) g_main_context_iteration(context_, TRUE);
        g_source_destroy(timer);
        g_source_unref(timer);
        // An answer that arrives in the same round as the timer still counts.
        return answer.result != nullptr;
    }

    GMainContext* context_;
    std::string application_;
    SecretSchema schema_{};
    ::SecretService* service_ = nullptr;
    bool stalled_ = false;
};

bool DesktopSecretStore::hasSessionBus() {
    // An address that is set and not empty is enough. Otherwise the usual socket is looked for,
    // such as /run/user/1000/bus; a relative runtime path is ignored. Nothing is connected yet.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat status {};
    return runtime && *runtime == '/' && ::stat((std::string(runtime) + "/bus").c_str(), &status) == 0 &&
           S_ISSOCK(status.st_mode);
}

// The bus is looked for once, here; the connection itself waits for the first use.
DesktopSecretStore::DesktopSecretStore(std::string application)
    : application_(std::move(application)), absent_(!hasSessionBus()) {}

// Without an application name the store counts as absent from the start and never connects.
DesktopSecretStore::DesktopSecretStore() : absent_(true) {}

DesktopSecretStore::~DesktopSecretStore() = default;

bool DesktopSecretStore::runs() {
    // A store that stalled still counts as running, although it is no longer asked; one that
    // failed to open does not.
    return stalled_ || connection();
}

std::optional<std::string> DesktopSecretStore::find(const std::string& name) {
    Connection* store = connection();
    if (!store) return std::nullopt;
    std::optional<std::string> secret = store->find(name);
    // The secret is a copy by now, as stall() destroys the connection.
    if (store->stalled()) stall();
    return secret;
}

bool DesktopSecretStore::keep(const std::string& name, const std::string& secret) {
    Connection* store = connection();
    if (!store) return false;
    const bool kept = store->keep(name, secret);
    if (store->stalled()) stall();
    return kept;
}

DesktopSecretStore::Connection* DesktopSecretStore::connection() {
    // Null when absent or stalled, since both leave no connection behind.
    if (absent_ || stalled_ || connection_) return connection_.get();
    connection_ = std::make_unique<Connection>(application_);
    if (!connection_->open()) {
        // Remembered so that a failed opening, which can take up to 3.5 s, is not tried again on
        // every call.
        absent_ = true;
        connection_.reset();
    }
    return connection_.get();
}

void DesktopSecretStore::stall() {
    stalled_ = true;
    connection_.reset();
}

}  // namespace engine
