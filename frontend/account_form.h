#pragma once
// Small steps the account panel's forms share: reading an input field, showing a message in the
// text language, switching a button, and reading a fixed answer.

#include "engine/platform/web.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "services/service_requests.h"
#include "services/text_language.h"
#include "services/web_failure.h"

#include <string>
#include <string_view>

namespace game::account_form {

inline const services::ServiceRequest& row(services::Request request) { return services::serviceRequest(request); }

inline std::string textOf(const engine::Handle<engine::InputField>& field) {
    return field ? field->text() : std::string();
}

inline void say(const engine::Handle<engine::Text>& line, const services::LocalText& text) {
    engine::setText(line, services::localText(text));
}

inline void enable(const engine::Handle<engine::Button>& button, bool enabled) {
    if (button) button->setInteractable(enabled);
}

// The request's fixed answer that the result holds, or "" for none: an empty answer, a request
// that did not complete, or a text the request does not list.
inline std::string_view answerOf(const engine::WebResult& result, const services::ServiceRequest& request) {
    return services::matchedAnswer(result.body, request).value_or("");
}

}  // namespace game::account_form
