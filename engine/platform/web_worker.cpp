/*
 * Runs HTTP transfers on one background thread and queues a result for each one that ends.
 * submit() puts a transfer in incoming_ and wakes the thread; run() moves it into a heap-held
 * Active, lets libcurl's multi handle drive it, and pushes the outcome to finished_, which
 * takeFinished() empties. mutex_ guards both queues, underWay_ and stopping_, while the easy
 * handles belong to the worker thread alone. While that thread runs, other threads touch the multi
 * handle only through curl_multi_wakeup.
 */
#include "engine/platform/web_worker.h"

#include <curl/curl.h>

#include <map>
#include <memory>
#include <utility>

namespace engine {
namespace {

constexpr size_t kMaxAnswerBytes = 8u << 20;

// What one transfer keeps alive while libcurl works on it.
struct Active {
    WebTransfer transfer;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string answer;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // The handle goes first because it still refers to the header list, which libcurl does not
    // copy. A handle that was added to the multi must be removed from it before this runs.
    ~Active() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

size_t collect(char* data, size_t size, size_t count, void* user) {
    auto* active = static_cast<Active*>(user);
    size_t bytes = size * count;
    // Tested before appending, so answer never grows past 8388608 bytes; tooLarge lets resultOf()
    // tell this case from other write errors.
    if (active->answer.size() + bytes > kMaxAnswerBytes) {
        active->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    active->answer.append(data, bytes);
    return bytes;
}

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool configure(Active& a) {
    a.easy = curl_easy_init();
    if (!a.easy) return false;
    CURL* e = a.easy;
    const WebTransfer& t = a.transfer;
    curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are handed back as they are: a 302 reaches resultOf() as an Answer with status 302
    // and its own body.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // A name lookup that never answers is left to its resolver thread instead of being waited
    // for, so neither a time-out nor quitting hangs on it.
    curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, t.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, t.totalTimeoutMs);
    if (t.loopback) curl_easy_setopt(e, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &a);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, a.errorText);
    curl_easy_setopt(e, CURLOPT_PRIVATE, &a);
    if (t.post) {
        // No "Expect: 100-continue" round trip for larger forms.
        a.headers = curl_slist_append(nullptr, "Expect:");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, a.headers);
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
        // libcurl keeps this pointer without copying, so transfer.body must stay unchanged until
        // the transfer ends. The same goes for errorText and the Active itself, which is why each
        // Active sits behind a unique_ptr and never moves.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.body.c_str());
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    return true;
}

WebResult resultOf(Active& a, CURLcode code) {
    WebResult r;
    if (code != CURLE_OK) {
        r.outcome = WebOutcome::TransportError;
        if (a.tooLarge) r.error = "the answer is larger than " + std::to_string(kMaxAnswerBytes) + " bytes";
        else if (code == CURLE_OPERATION_TIMEDOUT) r.error = std::string("timed out: ") + a.errorText;
        else r.error = a.errorText[0] ? a.errorText : curl_easy_strerror(code);
        return r;
    }
    long status = 0;
    curl_easy_getinfo(a.easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    r.body = std::move(a.answer);
    if (status >= 400) {
        r.outcome = WebOutcome::HttpError;
        r.error = "HTTP status " + std::to_string(status);
    } else {
        r.outcome = WebOutcome::Answer;
    }
    return r;
}

}  // namespace

WebWorker::WebWorker() {
    globalInit();
    multi_ = curl_multi_init();
    // Started last because run() reads multi_ without the lock. Without a multi handle there is no
    // thread, and submit() answers with an error itself.
    if (multi_) thread_ = std::thread([this] { run(); });
}

WebWorker::~WebWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
    // The thread may still be inside a curl call, so it has to end before the multi handle is
    // freed.
    if (thread_.joinable()) thread_.join();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void WebWorker::submit(WebTransfer transfer) {
    std::lock_guard lock(mutex_);
    if (!multi_) {
        WebResult r;
        r.error = "libcurl could not be started";
        // This transfer never enters underWay_, so waitUntilFinished() does not wait for it.
        finished_.push_back({transfer.id, std::move(r)});
        return;
    }
    incoming_.push_back(std::move(transfer));
    ++underWay_;
    // A wakeup sent while the thread is not polling makes its next poll return at once, so a
    // transfer queued just after run() emptied incoming_ is still picked up promptly.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

std::vector<WebCompletion> WebWorker::takeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

bool WebWorker::waitUntilFinished(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    return allFinished_.wait_until(lock, deadline, [this] { return underWay_ == 0; });
}

void WebWorker::run() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::map<CURL*, std::unique_ptr<Active>> active;
    // Queues the result and lowers the count under one lock, so a waiter that sees zero finds the
    // results already in finished_.
    auto finish = [&](uint64_t id, WebResult result) {
        std::lock_guard lock(mutex_);
        finished_.push_back({id, std::move(result)});
        if (underWay_ > 0 && --underWay_ == 0) allFinished_.notify_all();
    };

    for (;;) {
        std::vector<WebTransfer> fresh;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            // Taking the whole queue in one swap keeps the lock short; the curl calls below run
            // without it, so submit() is not held up by the network.
            fresh = std::exchange(incoming_, {});
        }
        for (auto& t : fresh) {
            auto a = std::make_unique<Active>();
            a->transfer = std::move(t);
            if (!configure(*a) || curl_multi_add_handle(multi, a->easy) != CURLM_OK) {
                WebResult r;
                r.error = "the transfer could not be set up";
                finish(a->transfer.id, std::move(r));
                continue;
            }
            CURL* key = a->easy;
            active[key] = std::move(a);
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = active.find(msg->easy_handle);
            if (it == active.end()) continue;
            // Read before the handle is removed, because the removal invalidates msg.
            CURLcode code = msg->data.result;
            curl_multi_remove_handle(multi, it->first);
            finish(it->second->transfer.id, resultOf(*it->second, code));
            active.erase(it);
        }
        // Sleeps until there is socket activity, a libcurl timer is due, a wakeup arrives or one
        // second has passed.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }

    // Cancelled: the transfers still under way end here, unanswered.
    for (auto& [easy, a] : active) curl_multi_remove_handle(multi, easy);
    active.clear();
}

}  // namespace engine
