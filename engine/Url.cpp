/*
 * Joins fields into form bodies and judges by prefix and characters whether a text is a web URL,
 * with curl for the escaping and for comparing schemes without regard to case.
 */
#include "engine/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace engine {
namespace {

std::string percentEncoded(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    // curl gives null when it cannot encode.
    if (!encoded) throw std::bad_alloc();
    return encoded.get();
}

bool hasScheme(std::string_view text, std::string_view scheme) {
    return text.size() > scheme.size() && curl_strnequal(text.data(), scheme.data(), scheme.size());
}

}  // namespace

std::string encodeForm(const FormFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        if (!form.empty()) form += '&';
        // Names go in as they are, so they must hold no '&' or '='.
        form += name + '=' + percentEncoded(value);
    }
    return form;
}

bool isWebUrl(std::string_view text) {
    return (hasScheme(text, "http://") || hasScheme(text, "https://")) &&
           std::ranges::none_of(text, [](unsigned char c) { return c == ' ' || std::iscntrl(c); });
}

}  // namespace engine
