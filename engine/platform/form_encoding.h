#pragma once
// application/x-www-form-urlencoded: every byte except A-Z a-z 0-9 - . _ ~ is sent as %XX, so
// UTF-8 text, "&", "=", "+" and "%" arrive as they were.

#include "engine/platform/web.h"

#include <string>
#include <string_view>

namespace engine {

std::string percentEncode(std::string_view text);
// "name=value&name=value" in the fields' order.
std::string encodeForm(const FormFields& fields);

}  // namespace engine
