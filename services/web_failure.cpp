/*
 * Judges a finished request by one check alone, the one its table row names.
 */
#include "services/web_failure.h"

#include "services/answer_reader.h"

namespace game::services {

std::optional<std::string_view> matchedAnswer(std::string_view body, const ServiceRequest& request) {
    if (body.empty()) return std::nullopt;
    for (std::string_view answer : request.answers)
        if (isAnswer(body, answer)) return answer;
    return std::nullopt;
}

Failure classify(const engine::WebResult& result, const ServiceRequest& request) {
    if (request.check == Check::Transport) return isTransportError(result) ? Failure::Transport : Failure::None;
    // A whole number has no fixed text to match, so it is parsed; Fields, Records and Json answers
    // still go through matchedAnswer, and fail when the row lists no texts.
    bool understood = request.form == AnswerForm::WholeNumber ? readWholeNumber(result.body).has_value()
                                                              : matchedAnswer(result.body, request).has_value();
    return understood ? Failure::None : Failure::Answer;
}

}  // namespace game::services
