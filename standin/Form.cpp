/*
 * Decodes an encoded query or form body with httplib's own parser into a Value.
 */
#include "standin/Form.h"

#include <httplib.h>

namespace standin {

Value readForm(std::string_view encoded) {
    httplib::Params fields;
    httplib::detail::parse_query_text(std::string(encoded), fields);
    return Value::object({fields.begin(), fields.end()});
}

}  // namespace standin
