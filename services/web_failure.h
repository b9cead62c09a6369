#pragma once
// How a request to one of the game's services failed. A transport error is a request that did
// not complete (time-outs included) or that the server answered with an error status; an answer
// failure is an answer that is empty or none of the texts the request understands. Each request
// checks one of the two (see its row in the request table).

#include "engine/platform/web.h"
#include "services/service_requests.h"

#include <optional>
#include <string_view>

namespace game::services {

enum class Failure { None, Transport, Answer };

inline bool isTransportError(const engine::WebResult& result) { return result.failed(); }

// The request's fixed answer text that `body` is, letter for letter; none otherwise.
std::optional<std::string_view> matchedAnswer(std::string_view body, const ServiceRequest& request);

// By the request's check: a transport-checked request fails only on a transport error (any
// answer body counts); an answer-checked one fails on an empty body or one that is none of its
// texts (not a whole number, where the answer is one), whatever the transport reported: a
// failed transfer leaves the body empty or an error page.
Failure classify(const engine::WebResult& result, const ServiceRequest& request);

}  // namespace game::services
