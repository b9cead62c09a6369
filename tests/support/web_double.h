#pragma once
// A stand-in for the game's web service in tests: an HTTP (or HTTPS, with a self-signed
// certificate nobody trusts) server on 127.0.0.1 at a free port. Each path answers as scripted
// (status and body, after a delay, or by dropping the connection); unscripted paths answer 404.
// Every request is recorded with its form fields decoded, in the order they were sent.
//
//   testsupport::WebDouble service;
//   service.answer("/zup/zupfiles/vorod.php", 200, "user can login");
//   engine::WebServices::set(service.baseUrl(), "", "");
//   ... service.requestsTo("/zup/zupfiles/vorod.php")[0].field("emailom") ...

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct RecordedRequest {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> fields;  // form body (POST) or query (GET)
    std::string body;                                         // as received
    std::string contentType;

    // The first field of that name.
    std::optional<std::string> field(const std::string& name) const;
};

struct ScriptedAnswer {
    int status = 200;
    std::string body;
    double delaySeconds = 0;      // answers this much later (cut short when the double stops)
    bool dropConnection = false;  // closes the connection before the answer is whole

    static ScriptedAnswer delayed(double seconds, int status = 200, std::string body = "") {
        return {status, std::move(body), seconds, false};
    }
    static ScriptedAnswer dropped() { return {200, "", 0, true}; }
};

class WebDouble {
public:
    enum class Transport { Http, HttpsUntrusted };

    explicit WebDouble(Transport transport = Transport::Http);
    ~WebDouble();
    WebDouble(const WebDouble&) = delete;
    WebDouble& operator=(const WebDouble&) = delete;

    int port() const;
    std::string baseUrl() const;  // "http://127.0.0.1:PORT" (or https)
    std::string url(const std::string& path) const { return baseUrl() + path; }

    void answer(const std::string& path, int status, std::string body);
    void answer(const std::string& path, ScriptedAnswer answer);

    std::vector<RecordedRequest> requests() const;
    std::vector<RecordedRequest> requestsTo(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Decodes "a=1&b=%20" (with "+" as a space), keeping the order.
std::vector<std::pair<std::string, std::string>> decodeForm(const std::string& text);

}  // namespace testsupport
