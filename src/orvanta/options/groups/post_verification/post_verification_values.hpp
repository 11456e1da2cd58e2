#pragma once

/// What runs once the analysis is over.

#include <orvanta/options/framework/values/fields.hpp>

namespace orvanta::options {

#define ORVANTA_POST_VERIFICATION(OPTION, SYNONYM) OPTION(post_analysis_command, Optional<type::Command>)

ORVANTA_VALUES(PostVerification, ORVANTA_POST_VERIFICATION)

}  // namespace orvanta::options
