/*
 * Runs a real HTTP or HTTPS server on its own thread, so the client code under test goes through
 * actual sockets. The test thread scripts answers by path; the server's handler decodes and
 * records each request, looks up its path and replies, perhaps after a delay or with a broken
 * connection. The script, the record and the stop flag are shared between these threads under one
 * mutex. The constructor returns only once the server is running, and the destructor stops it and
 * joins the thread before the shared state is freed.
 */
#include "tests/support/web_double.h"

#include "engine/platform/hex.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace testsupport {
namespace {

// Turns "a%20b+c" into "a b c". A percent sign without two hex digits after it is kept as it
// stands, so "50%" comes back unchanged.
std::string decodeComponent(const std::string& s) {
    std::string out, byte;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out.push_back(' ');
        } else if (s[i] == '%' && engine::fromHex(std::string_view(s).substr(i + 1, 2), byte) && byte.size() == 1) {
            out += byte;
            // Skips the two hex digits; the loop's own increment passes the percent sign.
            i += 2;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

// A self-signed certificate for 127.0.0.1, made fresh for each double.
struct SelfSigned {
    // Both pointers are owned here and freed in the destructor.
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;

    SelfSigned() {
        key = EVP_EC_gen("P-256");
        cert = X509_new();
        if (!key || !cert) throw std::runtime_error("cannot make a test certificate");
        // The stored number is one less than the version, so 2 means X.509 v3, which the extension
        // added below requires.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Starting an hour in the past tolerates small clock differences; the certificate then
        // lasts a day from now.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert, name);
        // The name matches, so only the missing trust can make a client refuse it.
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        if (X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1")) {
            X509_add_ext(cert, ext, -1);
            // X509_add_ext stores a copy, so this one is still ours to free.
            X509_EXTENSION_free(ext);
        }
        // Signing comes last because the signature covers the fields and the extension set above.
        if (X509_sign(cert, key, EVP_sha256()) == 0) throw std::runtime_error("cannot sign a test certificate");
    }
    ~SelfSigned() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

}  // namespace

// Splits before decoding, so an encoded "&" or "=" stays inside its value. For "a=1&&b", the first
// pair gives (a, 1), the empty pair at position 4 is skipped, "b" gives (b, ""), and start becomes
// 7, past the size of 6, which ends the loop. Only the first "=" separates, so "a=b=c" has the
// value "b=c".
std::vector<std::pair<std::string, std::string>> decodeForm(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> fields;
    size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        std::string pair = text.substr(start, end - start);
        if (!pair.empty()) {
            size_t eq = pair.find('=');
            if (eq == std::string::npos) fields.emplace_back(decodeComponent(pair), "");
            else fields.emplace_back(decodeComponent(pair.substr(0, eq)), decodeComponent(pair.substr(eq + 1)));
        }
        start = end + 1;
    }
    return fields;
}

// An absent field gives nullopt, which a test can tell apart from a field sent empty.
std::optional<std::string> RecordedRequest::field(const std::string& name) const {
    for (auto& [n, v] : fields)
        if (n == name) return v;
    return std::nullopt;
}

struct WebDouble::Impl {
    bool tls = false;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = -1;

    // Guards `stopping`, `script` and `recorded`, which the test thread and the server's threads
    // both use.
    mutable std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, ScriptedAnswer> script;
    std::vector<RecordedRequest> recorded;

    void handle(const httplib::Request& req, httplib::Response& res) {
        RecordedRequest r;
        r.method = req.method;
        r.path = req.path;
        r.body = req.body;
        r.contentType = req.get_header_value("Content-Type");
        if (req.method == "GET") {
            auto q = req.target.find('?');
            if (q != std::string::npos) r.fields = decodeForm(req.target.substr(q + 1));
        } else {
            r.fields = decodeForm(req.body);
        }

        // Stands when the path has no scripted answer.
        ScriptedAnswer answer{404, "not scripted", 0, false};
        {
            std::unique_lock lock(mutex);
            // Recorded before the delay, so a test can see a request that is still waiting for its
            // answer. `r` is moved from here, which is why the lookup uses `req.path`.
            recorded.push_back(std::move(r));
            if (auto it = script.find(req.path); it != script.end()) answer = it->second;
            // Waiting releases the mutex, so other requests and the test's own calls go on
            // meanwhile; setting `stopping` ends the wait early.
            if (answer.delaySeconds > 0)
                stopped.wait_for(lock, std::chrono::duration<double>(answer.delaySeconds), [&] { return stopping; });
        }
        if (answer.dropConnection) {
            // Promises a body and then gives up: the client sees the connection end mid-answer.
            res.set_content_provider(64, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        res.status = answer.status;
        res.set_content(answer.body, "text/plain; charset=utf-8");
    }
};

WebDouble::WebDouble(Transport transport) : impl_(std::make_unique<Impl>()) {
    Impl& d = *impl_;
    if (transport == Transport::HttpsUntrusted) {
        // May go out of scope after the server is built, because OpenSSL's context keeps its own
        // references to the certificate and key.
        SelfSigned certificate;
        d.server = std::make_unique<httplib::SSLServer>(certificate.cert, certificate.key);
        d.tls = true;
    } else {
        d.server = std::make_unique<httplib::Server>();
    }
    if (!d.server->is_valid()) throw std::runtime_error("the web double cannot start");
    // One request per connection: stopping never waits for an idle kept-alive connection.
    d.server->set_keep_alive_max_count(1);
    // The reference stays valid because Impl lives on the heap and the destructor joins the server
    // thread before releasing it.
    auto handler = [&d](const httplib::Request& req, httplib::Response& res) { d.handle(req, res); };
    d.server->Get(".*", handler);
    d.server->Post(".*", handler);
    // Binding happens before the thread starts, so the port is known, and baseUrl() usable, as
    // soon as the constructor returns.
    d.port = d.server->bind_to_any_port("127.0.0.1");
    if (d.port <= 0) throw std::runtime_error("the web double cannot bind to 127.0.0.1");
    d.thread = std::thread([&d] { d.server->listen_after_bind(); });
    // stop() only reaches a server that runs; wait for it so the destructor cannot miss it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!d.server->is_running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::terminate();  // the listener never came up; nothing sensible to tear down
        }
        std::this_thread::yield();
    }
}

WebDouble::~WebDouble() {
    {
        // The flag is set under the mutex so that a handler about to wait cannot miss it. Delayed
        // handlers are woken before stop() and join(), which would otherwise last as long as the
        // longest delay.
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->stopped.notify_all();
    impl_->server->stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

int WebDouble::port() const { return impl_->port; }

std::string WebDouble::baseUrl() const {
    return std::string(impl_->tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(impl_->port);
}

void WebDouble::answer(const std::string& path, int status, std::string body) {
    answer(path, ScriptedAnswer{status, std::move(body), 0, false});
}

// Replaces the earlier answer for this path. A request already being delayed keeps the copy it
// took.
void WebDouble::answer(const std::string& path, ScriptedAnswer answer) {
    std::lock_guard lock(impl_->mutex);
    impl_->script[path] = std::move(answer);
}

// Returns a copy made under the lock, so the caller can walk it while the server records more.
std::vector<RecordedRequest> WebDouble::requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->recorded;
}

// Locking is left to requests(); taking the mutex here as well would deadlock, since std::mutex is
// not recursive.
std::vector<RecordedRequest> WebDouble::requestsTo(const std::string& path) const {
    std::vector<RecordedRequest> out;
    for (auto& r : requests())
        if (r.path == path) out.push_back(r);
    return out;
}

}  // namespace testsupport
