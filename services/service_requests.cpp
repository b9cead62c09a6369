/*
 * Describes the game's web requests in one table and turns a row plus the caller's values into a
 * form ready to send. A caller fetches a row with serviceRequest, fills it through buildForm and
 * hands both to postForm or postFormUnowned, which add the names of the row's secret fields. The
 * same row then serves to judge the answer.
 */
#include "services/service_requests.h"

#include "engine/core/log.h"
#include "engine/platform/settings.h"

namespace game::services {

namespace {

const std::vector<ServiceRequest>& table() {
    using F = AnswerForm;
    // Built once, on the first call, and never changed, so references to rows stay valid. Rows are
    // found by position, not by their leading number: 9 appears twice, so the rows numbered 1 to 8
    // sit at index 0 to 7, the two 9s at 8 and 9, and 10 to 15 at the index equal to their number.
    static const std::vector<ServiceRequest> rows = {
        {1, Service::Game, Method::Post, "/zup/zupfiles/allup.php", {"pknkey"}, F::Fields, {}, Check::Transport},
        {2, Service::Game, Method::Post, "/zup/zupfiles/getgdata.php", {"pknkey", "uid", "email"}, F::Fields, {},
         Check::Transport},
        {3, Service::Game, Method::Post, "/zup/zupfiles/leaderboard.php", {"pknkey"}, F::Records, {}, Check::Transport},
        {4, Service::Game, Method::Post, "/zup/zupfiles/rank.php", {"pknkey", "email"}, F::Fields, {}, Check::Transport},
        {5, Service::Game, Method::Post, "/zup/zupfiles/addfreecoin.php", {"pknkey", "uid", "email", "coin"},
         F::WholeNumber, {}, Check::Answer},
        {6, Service::Geolocation, Method::Post, "/json", {}, F::Json, {}, Check::Transport},
        {7, Service::Game, Method::Post, "/zup/zupfiles/updatecountry.php", {"pknkey", "email", "country"},
         F::FixedTexts, {"country updated"}, Check::Answer},
        {8, Service::Game, Method::Post, "/zup/zupfiles/checksbtnam.php",
         {"pknkey", "uname", "emailom", secretField("passom")}, F::FixedTexts, {"ok for verify", "username exist", "email exist"}, Check::Answer},
        {9, Service::Game, Method::Post, "/zup/zupfiles/iruehrz.php",
         {"pknkey", "uname", "emailom", secretField("ehrazcod")}, F::FixedTexts, {"code has sent"}, Check::Answer},
        {9, Service::Game, Method::Post, "/zup/zupfiles/enuehrz.php",
         {"pknkey", "uname", "emailom", secretField("ehrazcod")}, F::FixedTexts, {"code has sent"}, Check::Answer},
        {10, Service::Game, Method::Post, "/zup/zupfiles/finalinsertsignup.php",
         {"pknkey", "uid", "uname", "email", secretField("passom"), "country"}, F::FixedTexts, {"signup success"},
         Check::Answer},
        {11, Service::Game, Method::Post, "/zup/zupfiles/vorod.php", {"pknkey", "emailom", secretField("passom")},
         F::FixedTexts, {"user can login", "incorret password", "user doesnt exist"}, Check::Answer},
        {12, Service::Game, Method::Post, "/zup/zupfiles/irforgetpass.php", {"pknkey", "emailom"}, F::FixedTexts,
         {"forgottenpass has sent", "email doesnt exist"}, Check::Answer},
        {13, Service::Game, Method::Post, "/zup/zupfiles/upscre.php", {"pknkey", "email", "emtz"}, F::FixedTexts,
         {"successfully score updated"}, Check::Answer},
        {14, Service::Game, Method::Post, "/zup/zupfiles/saveg.php",
         {"pknkey", "email", "savegsinglemode", "savegmultioffmode", "savegmultionmode"}, F::Any, {},
         Check::Transport},
        {15, Service::Probe, Method::Get, "/", {}, F::Any, {}, Check::Transport},
    };
    return rows;
}

}  // namespace

const std::vector<ServiceRequest>& allServiceRequests() { return table(); }

// The enumerator's value is the row's index and its range isn't checked, so rows and enumerators
// must keep the same order and be added together.
const ServiceRequest& serviceRequest(Request request) { return table()[static_cast<size_t>(request)]; }

// Values go by position to the fields other than "pknkey", which takes packageKey and uses up no
// value. For the fields pknkey, uid, email, coin, the values "u", "e", "30" give coin "30".
FormFields buildForm(const ServiceRequest& request, const std::string& packageKey,
                     const std::vector<std::string>& values) {
    FormFields form;
    size_t next = 0;
    for (const FormField& field : request.fields) {
        std::string_view name = field.name;
        if (name == "pknkey") {
            form.emplace_back(name, packageKey);
        } else if (next < values.size()) {
            form.emplace_back(name, values[next++]);
        } else {
            // The field is still sent, but empty, so the form keeps all the row's fields in order.
            form.emplace_back(name, "");
            engine::Log::error("form for " + std::string(request.path) + ": no value for " + std::string(name));
        }
    }
    // Surplus values are only logged; the form goes out without them.
    if (next < values.size())
        engine::Log::error("form for " + std::string(request.path) + ": more values than fields");
    return form;
}

// Takes the package key from the "pkname" setting, or "" when it isn't set.
FormFields buildForm(const ServiceRequest& request, const std::vector<std::string>& values) {
    return buildForm(request, engine::Settings::getString("pkname", ""), values);
}

std::vector<std::string> secretFields(const ServiceRequest& request) {
    std::vector<std::string> names;
    for (const FormField& field : request.fields)
        if (field.secret) names.emplace_back(field.name);
    return names;
}

// The path comes from the caller, not from the row, which here supplies only the secret names.
engine::Future<engine::WebResult> postForm(const ServiceRequest& request, const std::string& path, FormFields form) {
    return engine::WebRequests::postToService(path, std::move(form), secretFields(request));
}

// Hands the result to a callback, so no routine has to await it.
void postFormUnowned(const ServiceRequest& request, const std::string& path, FormFields form,
                     engine::WebRequests::Callback handler) {
    engine::WebRequests::sendUnowned(engine::WebRequests::serviceRequest(path, std::move(form), secretFields(request)),
                                     std::move(handler));
}

}  // namespace game::services
