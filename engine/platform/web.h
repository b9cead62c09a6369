#pragma once
// Web requests (form posts and GETs) that never block the frame. A request is started on the
// game thread, carried out by a background worker through libcurl, and handed back on the game
// thread at the start of a frame: it completes a Future (so a routine can co_await it) or calls
// a callback whose owner is still alive. An answer for an owner that is gone is dropped.
//
//   engine::Routine SignIn() {
//       engine::WebResult r = co_await engine::WebRequests::postToService(
//           "/zup/zupfiles/vorod.php", {{"pknkey", key}, {"emailom", mail}, {"passom", pass}});
//       if (r.answered() && r.body == "user can login") ...
//   }
//
// Trace: {"ev":"http","method","path","fields":{...}} (the request's secret fields shown as "***")
// and {"ev":"http-answer","path","error","status","body"} (the body as outsideText shows it, cut
// at kTracedBodyBytes, with "bodyBytes" when it was longer). Nothing of a request goes to the log.

#include "engine/core/handle.h"
#include "engine/core/routine.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Form fields in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

enum class WebOutcome {
    Answer,          // the server answered with a status below 400
    HttpError,       // the server answered with an error status (400 and above)
    TransportError,  // no answer: refused, unreachable, dropped, timed out, not configured
};

struct WebResult {
    WebOutcome outcome = WebOutcome::TransportError;
    long status = 0;    // HTTP status; 0 without an answer
    std::string body;   // the answer's text (also for an error status); "" without an answer
    std::string error;  // what went wrong; "" for an answer

    bool answered() const { return outcome == WebOutcome::Answer; }
    bool httpError() const { return outcome == WebOutcome::HttpError; }
    bool transportError() const { return outcome == WebOutcome::TransportError; }
    // The game's notion of a failed request: no answer, or an error status.
    bool failed() const { return outcome != WebOutcome::Answer; }
};

struct WebRequest {
    std::string method = "POST";  // "POST" (form) or "GET" (fields go in the query)
    std::string url;
    FormFields fields;
    bool plainHttp = false;       // may use plain http outside loopback (the geolocation lookup)
    float connectTimeout = 0;     // seconds; 0 = the default
    float totalTimeout = 0;       // seconds; 0 = the default
    // Names of the fields whose values never reach the trace (passwords, verification codes).
    std::vector<std::string> secretFields;
};

class WebRequests {
public:
    using Callback = std::function<void(const WebResult&)>;
    static constexpr float kDefaultTimeout = 20.0f;
    static constexpr size_t kTracedBodyBytes = 4096;

    static Future<WebResult> send(WebRequest request);
    // Calls `callback` on the game thread, unless `owner` has been destroyed by then.
    static void send(WebRequest request, const Tracked& owner, Callback callback);
    static void send(WebRequest request, std::weak_ptr<void> owner, Callback callback);
    // Calls `callback` on the game thread whatever has become of the scene that sent it (for an
    // answer that must be kept even when its screen has gone); only shutdown() drops it.
    static void sendUnowned(WebRequest request, Callback callback);

    static Future<WebResult> post(const std::string& url, FormFields fields);
    static Future<WebResult> get(const std::string& url, FormFields query = {});
    // A form post to a path of the game's web service (the configured base address joined with
    // `path`). With no web-service address it fails at once as a transport error.
    static Future<WebResult> postToService(const std::string& path, FormFields fields,
                                           std::vector<std::string> secretFields = {});
    static WebRequest serviceRequest(const std::string& path, FormFields fields,
                                     std::vector<std::string> secretFields = {});

    // Time-outs for requests that set none (connect, and the whole transfer).
    static void setDefaultTimeouts(float connectSeconds, float totalSeconds);

    // Hands finished transfers back; a frame hook calls it at the start of every frame.
    static void deliver();
    // Requests sent and not yet handed back.
    static size_t pending();
    // Blocks until every request sent so far has its result ready, so the next deliver() hands
    // all of them back; bounded by the longest transfer time-out among them (and a second more).
    // False when some were still under way at the bound. For scripted runs ("wait-web").
    static bool waitForAnswers();
    // Cancels every transfer and stops the worker; nothing more is handed back. Later requests
    // start a new worker.
    static void shutdown();
};

// Base addresses of the services, from the run's configuration (never from the settings store).
class WebServices {
public:
    static void set(std::string webService, std::string geoService, std::string probeUrl);
    static const std::string& webService();  // base joined with the "/zup/zupfiles/..." paths
    static const std::string& geoService();  // the geolocation service's base address
    static const std::string& probeUrl();    // the connectivity probe's address
    // The web service's base joined with `path`; just the path (which no request reaches) when
    // no web-service address is set.
    static std::string serviceUrl(const std::string& path);
};

}  // namespace engine
