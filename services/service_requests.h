#pragma once
// Every request the game sends, in one table: which service, method, path, form fields in
// sending order (each marked when its value is secret) and the fixed answers it understands.
// Senders build their forms from it and post them through postForm, so a field's name, place
// and secrecy are written once.

#include "engine/platform/web.h"

#include <string>
#include <string_view>
#include <vector>

namespace game::services {

enum class Request {
    AllUp,             // notices and the update offer
    GetGameData,       // the account's progress after a log-in
    Leaderboard,
    Rank,
    AddFreeCoin,
    Geolocation,       // the public IP geolocation service
    UpdateCountry,
    CheckSignUpName,
    SignUpCodePersian, // the verification code mail, in Persian
    SignUpCodeEnglish, // the same in English
    FinalSignUp,
    LogIn,
    ForgetPassword,
    ScoreUpload,
    ProgressUpload,
    ConnectivityProbe, // root page of a public web site
};

enum class Service { Game, Geolocation, Probe };
enum class Method { Post, Get };
// What an answer holds.
enum class AnswerForm { FixedTexts, Fields, Records, WholeNumber, Json, Any };
// What a request's sender counts as failure: only the transport, or the answer itself.
enum class Check { Transport, Answer };

// One form field of a request. A secret one (a password, a verification code) is sent, but its
// value never reaches the trace.
struct FormField {
    std::string_view name;
    bool secret = false;

    constexpr FormField(const char* fieldName, bool isSecret = false) : name(fieldName), secret(isSecret) {}
};
constexpr FormField secretField(const char* name) { return FormField(name, true); }

struct ServiceRequest {
    int number;  // the row of the table, as the service's documentation counts them
    Service service;
    Method method;
    std::string_view path;
    std::vector<FormField> fields;          // in sending order; "pknkey" first on the game's service
    AnswerForm form;
    std::vector<std::string_view> answers;  // the fixed texts understood (an empty answer never is one)
    Check check;
};

using engine::FormFields;

const ServiceRequest& serviceRequest(Request request);
const std::vector<ServiceRequest>& allServiceRequests();

// The form of a request to the game's service: "pknkey" = the stored "pkname", then `values`
// for the request's other fields, in table order. The values are read by the caller when the
// form is built, so the form carries the store as it is at sending time.
FormFields buildForm(const ServiceRequest& request, const std::vector<std::string>& values);
// The same with the package key given.
FormFields buildForm(const ServiceRequest& request, const std::string& packageKey,
                     const std::vector<std::string>& values);

// The names of the request's secret fields.
std::vector<std::string> secretFields(const ServiceRequest& request);
// Posts `form` to `path` on the game's service, with the request's secret fields kept out of the trace.
engine::Future<engine::WebResult> postForm(const ServiceRequest& request, const std::string& path, FormFields form);
// The same with the answer handed to `handler` whatever has become of the sender's scene: for an
// answer that must be kept when its screen has gone.
void postFormUnowned(const ServiceRequest& request, const std::string& path, FormFields form,
                     engine::WebRequests::Callback handler);

}  // namespace game::services
