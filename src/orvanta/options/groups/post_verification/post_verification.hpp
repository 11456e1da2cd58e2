#pragma once

/// The entries, rules and description of the options listed in `post_verification_values.hpp`.

#include <orvanta/options/groups/check_behavior/check_behavior.hpp>
#include <orvanta/options/groups/lang_product/lang_product.hpp>
#include <orvanta/options/groups/post_verification/post_verification_values.hpp>
#include <orvanta/options/groups/precision/precision.hpp>
#include <orvanta/options/groups/target_compiler/target_compiler.hpp>

namespace orvanta::options {

class ORVANTA_OPTIONS_EXPORT PostVerification_Factory final : public OptionsFactory {
public:
    static const PostVerification_Factory& instance();

    // Kept so that these catalogues exist before this one; no rule of the group names them.
    const CheckBehavior_Factory& checkBehavior = CheckBehavior_Factory::instance();
    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    const Precision_Factory& precision = Precision_Factory::instance();
    const TargetCompiler_Factory& targetCompiler = TargetCompiler_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_POST_VERIFICATION)

private:
    PostVerification_Factory();
};

ORVANTA_DESCRIPTION(PostVerification, ORVANTA_POST_VERIFICATION)

}  // namespace orvanta::options
