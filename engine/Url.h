#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// "name=value&name=value" with every value percent-encoded; serves as a form body and as a query.
std::string encodeForm(const FormFields& fields);

/// Whether the text is an http or https URL without blanks or control characters.
bool isWebUrl(std::string_view text);

}  // namespace engine
