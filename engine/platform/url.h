#pragma once
// Reading an address into its parts (through libcurl's URL parser) and the rules for which
// addresses the game may reach.

#include <string>

namespace engine {

struct UrlParts {
    bool valid = false;
    std::string scheme;  // lower case
    std::string host;    // without the brackets of an IPv6 address
    std::string path;    // "/" when the address has none
};

UrlParts parseUrl(const std::string& url);

// 127.0.0.0/8, ::1 and "localhost".
bool isLoopbackHost(const std::string& host);

// Why a web request to `url` must not be sent, or "" when it may: only http and https, and
// plain http only to loopback or when the request is marked as plain HTTP.
std::string webRequestRefusal(const std::string& url, bool plainHttpAllowed);

}  // namespace engine
