/*
 * Splits an address with libcurl's parser and decides from the parts whether a request may go out.
 * webRequestRefusal() calls parseUrl() and then judges scheme and host, passing the host to
 * isLoopbackHost() for plain http. Port and query are parsed but not kept.
 */
#include "engine/platform/url.h"

#include <curl/curl.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>

namespace engine {
namespace {

std::string part(CURLU* u, CURLUPart which) {
    char* text = nullptr;
    // An absent part gives an empty string. The text is allocated by libcurl, so it is copied and
    // then released with curl_free.
    if (curl_url_get(u, which, &text, 0) != CURLUE_OK || !text) return {};
    std::string out = text;
    curl_free(text);
    return out;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

UrlParts parseUrl(const std::string& url) {
    UrlParts parts;
    // Control characters and spaces are never part of an address the game means.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return parts;
    CURLU* u = curl_url();
    if (!u) return parts;
    // No guessing of a scheme: "example.com" is not an address.
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
        // CURLU_NON_SUPPORT_SCHEME lets schemes libcurl does not support pass, so
        // webRequestRefusal() can turn them down with a reason of their own.
        parts.scheme = lower(part(u, CURLUPART_SCHEME));
        parts.host = part(u, CURLUPART_HOST);
        std::string& host = parts.host;
        // inet_pton in isLoopbackHost() takes "::1" but not "[::1]".
        if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
            host.pop_back();
            host.erase(host.begin());
        }
        std::string path = part(u, CURLUPART_PATH);
        parts.path = path.empty() ? std::string(1, '/') : std::move(path);
        parts.valid = !parts.scheme.empty();
    }
    curl_url_cleanup(u);
    return parts;
}

bool isLoopbackHost(const std::string& host) {
    if (lower(host) == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

std::string webRequestRefusal(const std::string& url, bool plainHttpAllowed) {
    if (url.empty()) return "no address is configured";
    UrlParts parts = parseUrl(url);
    if (!parts.valid || parts.host.empty()) return "not a valid address";
    if (parts.scheme == "https") return {};
    if (parts.scheme != "http") return "only http and https addresses are reached";
    if (plainHttpAllowed || isLoopbackHost(parts.host)) return {};
    return "plain http is refused outside loopback; use https";
}

}  // namespace engine
