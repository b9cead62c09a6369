/*
 * Sends HTTP requests through a background worker and hands the answers back from a frame hook.
 * start() checks a request, files a Waiting entry under a fresh id and submits the transfer;
 * deliver() matches finished ids to their entries and completes the future or runs the callback. A
 * refused request does not reach the worker: its result goes straight to a future, or through
 * `settled` to a callback. All of it shares the one WebState and takes no lock here, so the calls
 * belong on the thread that runs the frame.
 */
#include "engine/platform/web.h"

#include "engine/core/log.h"
#include "engine/core/outside_text.h"
#include "engine/core/trace.h"
#include "engine/platform/form_encoding.h"
#include "engine/platform/hook_slot.h"
#include "engine/platform/url.h"
#include "engine/platform/web_worker.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>

namespace engine {
namespace {

struct Waiting {
    std::string path;
    std::optional<Future<WebResult>> future;
    WebRequests::Callback callback;
    std::weak_ptr<void> owner;
    // Tells a request without an owner from one whose owner is gone, since an empty weak_ptr also
    // counts as expired.
    bool owned = false;
    long timeoutMs = 0;  // the transfer's whole time-out
};

struct WebState {
    // Made by the first request that passes the checks; null means that nothing has been handed to
    // a worker since the start or the last shutdown().
    std::unique_ptr<WebWorker> worker;
    std::map<uint64_t, Waiting> waiting;
    std::vector<std::pair<uint64_t, WebResult>> settled;  // failed before sending; handed back next frame
    uint64_t nextId = 1;
    float connectTimeout = WebRequests::kDefaultTimeout;
    float totalTimeout = WebRequests::kDefaultTimeout;
    HookSlot frameHook;
    std::string webService, geoService, probeUrl;
};

WebState& web() {
    static WebState s;
    return s;
}

void traceRequest(const WebRequest& r, const std::string& path) {
    if (!Trace::enabled()) return;
    nlohmann::json fields = nlohmann::json::object();
    auto secret = [&](const std::string& name) {
        return std::find(r.secretFields.begin(), r.secretFields.end(), name) != r.secretFields.end();
    };
    // Only names listed in secretFields are masked: with "token" listed, token=abc is traced as
    // "***".
    for (auto& [name, value] : r.fields) fields[name] = secret(name) ? "***" : value;
    Trace::event("http", {{"method", r.method}, {"path", path}, {"fields", std::move(fields)}});
}

void traceAnswer(const std::string& path, const WebResult& r) {
    if (!Trace::enabled()) return;
    nlohmann::json event = {{"path", path},
                            {"error", r.error},
                            {"status", r.status},
                            {"body", outsideText(r.body, WebRequests::kTracedBodyBytes)}};
    if (r.body.size() > WebRequests::kTracedBodyBytes) event["bodyBytes"] = r.body.size();
    Trace::event("http-answer", std::move(event));
}

// A time that is zero, negative or NaN takes the fallback. 2.5 s gives 2500; 0.0001 s would round
// to 0, which libcurl's time-out options do not take as a short limit, so it becomes 1.
long milliseconds(float seconds, float fallback) {
    float s = seconds > 0 ? seconds : fallback;
    return std::max(1L, std::lround(s * 1000.0f));
}

void handBack(Waiting& w, const WebResult& result) {
    traceAnswer(w.path, result);
    if (w.future) w.future->complete(result);
    // The owner is checked at this moment, so a callback whose owner died while the request was
    // under way is dropped; its answer is still traced.
    if (w.callback && (!w.owned || !w.owner.expired())) w.callback(result);
}

// Starts a request; the result reaches `w` through deliver(), or at once for a future that
// fails before anything is sent.
void start(WebRequest request, Waiting w) {
    WebState& s = web();
    s.frameHook.ensureFrameHook([] { WebRequests::deliver(); });

    UrlParts parts = parseUrl(request.url);
    // A service path without a configured base stays relative ("/zup/...").
    bool unconfiguredService = !request.url.empty() && request.url.front() == '/';
    // Traced and logged in place of the full address: the path alone when it parses, the relative
    // address of an unconfigured service, otherwise nothing.
    w.path = parts.valid ? parts.path : unconfiguredService ? request.url : "";
    traceRequest(request, w.path);

    std::string refusal;
    if (request.method != "POST" && request.method != "GET") refusal = "only POST and GET are sent";
    else if (unconfiguredService) refusal = "no web-service address is configured";
    else refusal = webRequestRefusal(request.url, request.plainHttp);
    const uint64_t id = s.nextId++;
    if (!refusal.empty()) {
        if (!request.url.empty() && !unconfiguredService) Log::warning("web request to " + outsideText(w.path) + " refused: " + refusal);
        WebResult failed;
        failed.error = refusal;
        if (!w.callback) {
            handBack(w, failed);  // a future may complete at once: its routine goes on unsuspended
            return;
        }
        // A callback waits for the next deliver(), so it does not run inside the caller's own
        // send().
        s.waiting[id] = std::move(w);
        s.settled.push_back({id, std::move(failed)});
        return;
    }

    WebTransfer t;
    t.id = id;
    t.post = request.method == "POST";
    std::string form = encodeForm(request.fields);
    if (t.post) {
        t.url = request.url;
        t.body = std::move(form);
    } else {
        t.url = request.url;
        // A query already in the address is extended: "/a?x=1" with y=2 becomes "/a?x=1&y=2",
        // while "/a" becomes "/a?y=2".
        if (!form.empty()) t.url += (t.url.find('?') == std::string::npos ? "?" : "&") + form;
    }
    t.connectTimeoutMs = milliseconds(request.connectTimeout, s.connectTimeout);
    t.totalTimeoutMs = milliseconds(request.totalTimeout, s.totalTimeout);
    t.loopback = isLoopbackHost(parts.host);
    // The larger of the two, so that the deadline in waitForAnswers() comes before neither.
    w.timeoutMs = std::max(t.connectTimeoutMs, t.totalTimeoutMs);
    s.waiting[id] = std::move(w);
    if (!s.worker) s.worker = std::make_unique<WebWorker>();
    s.worker->submit(std::move(t));
}

}  // namespace

Future<WebResult> WebRequests::send(WebRequest request) {
    Waiting w;
    Future<WebResult> future;
    w.future = future;
    start(std::move(request), std::move(w));
    return future;
}

void WebRequests::send(WebRequest request, const Tracked& owner, Callback callback) {
    send(std::move(request), owner.lifeToken(), std::move(callback));
}

void WebRequests::send(WebRequest request, std::weak_ptr<void> owner, Callback callback) {
    Waiting w;
    w.callback = std::move(callback);
    w.owner = std::move(owner);
    // Set even when the token is empty or already expired, in which case the callback is not run.
    w.owned = true;
    start(std::move(request), std::move(w));
}

void WebRequests::sendUnowned(WebRequest request, Callback callback) {
    Waiting w;
    w.callback = std::move(callback);
    start(std::move(request), std::move(w));
}

Future<WebResult> WebRequests::post(const std::string& url, FormFields fields) {
    WebRequest r;
    r.url = url;
    r.fields = std::move(fields);
    return send(std::move(r));
}

Future<WebResult> WebRequests::get(const std::string& url, FormFields query) {
    WebRequest r;
    r.method = "GET";
    r.url = url;
    r.fields = std::move(query);
    return send(std::move(r));
}

WebRequest WebRequests::serviceRequest(const std::string& path, FormFields fields,
                                       std::vector<std::string> secretFields) {
    WebRequest r;
    r.url = WebServices::serviceUrl(path);
    r.fields = std::move(fields);
    r.secretFields = std::move(secretFields);
    return r;
}

Future<WebResult> WebRequests::postToService(const std::string& path, FormFields fields,
                                             std::vector<std::string> secretFields) {
    return send(serviceRequest(path, std::move(fields), std::move(secretFields)));
}

void WebRequests::setDefaultTimeouts(float connectSeconds, float totalSeconds) {
    // Zero, negative and NaN values restore the built-in default. Requests already started keep
    // the time-outs computed for them.
    web().connectTimeout = connectSeconds > 0 ? connectSeconds : kDefaultTimeout;
    web().totalTimeout = totalSeconds > 0 ? totalSeconds : kDefaultTimeout;
}

void WebRequests::deliver() {
    WebState& s = web();
    // Taken out first, so a refusal caused by a callback below lands in the fresh list and waits
    // for the next deliver().
    std::vector<std::pair<uint64_t, WebResult>> done = std::exchange(s.settled, {});
    if (s.worker)
        for (auto& c : s.worker->takeFinished()) done.emplace_back(c.id, std::move(c.result));
    for (auto& [id, result] : done) {
        auto it = s.waiting.find(id);
        // An entry can be gone when a callback earlier in this loop called shutdown().
        if (it == s.waiting.end()) continue;
        Waiting w = std::move(it->second);
        s.waiting.erase(it);
        handBack(w, result);  // a callback may send the next request: `waiting` is not held across
    }
}

size_t WebRequests::pending() { return web().waiting.size(); }

// Waits for the worker but hands nothing back; deliver() still has to run afterwards. With
// time-outs of 5000 and 30000 ms waiting, the deadline is 31000 ms from now.
bool WebRequests::waitForAnswers() {
    WebState& s = web();
    if (!s.worker) return true;  // nothing was sent, or only refusals, which are settled already
    long longest = 0;
    for (auto& [id, w] : s.waiting) longest = std::max(longest, w.timeoutMs);
    constexpr long kGraceMs = 1000;  // libcurl notices a time-out on its next poll
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(longest + kGraceMs);
    return s.worker->waitUntilFinished(deadline);
}

// Drops what is waiting without running callbacks or completing futures here. nextId, the
// time-outs and the service addresses stay, and the next accepted request makes a new worker.
void WebRequests::shutdown() {
    WebState& s = web();
    s.worker.reset();
    s.waiting.clear();
    s.settled.clear();
}

// A web-service base of only "/" ends up empty and so counts as unconfigured. The other two
// addresses are stored as given.
void WebServices::set(std::string webService, std::string geoService, std::string probeUrl) {
    // A trailing "/" on the base would double the paths' own.
    while (!webService.empty() && webService.back() == '/') webService.pop_back();
    web().webService = std::move(webService);
    web().geoService = std::move(geoService);
    web().probeUrl = std::move(probeUrl);
}
const std::string& WebServices::webService() { return web().webService; }
const std::string& WebServices::geoService() { return web().geoService; }
const std::string& WebServices::probeUrl() { return web().probeUrl; }

std::string WebServices::serviceUrl(const std::string& path) {
    // With an empty base the result is only the rooted path, "login" giving "/login", which
    // start() recognises as an unconfigured service.
    std::string rooted = (path.empty() || path.front() != '/') ? "/" + path : path;
    return web().webService + rooted;
}

}  // namespace engine
