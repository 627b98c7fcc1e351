#pragma once

#include <string_view>

#include "standin/Vocabulary.h"

namespace standin {

/// The fields of a query or a form body as an object of texts.
Value readForm(std::string_view encoded);

}  // namespace standin
