#include <orvanta/options/groups/post_verification/post_verification.hpp>

namespace orvanta::options {

const PostVerification_Factory& PostVerification_Factory::instance() {
    static const PostVerification_Factory factory;
    return factory;
}

PostVerification_Factory::PostVerification_Factory()
    : OptionsFactory("PostVerification", "POST_VERIFICATION") ORVANTA_ENTRY_INITIALIZERS(ORVANTA_POST_VERIFICATION) {
    setTitle("Post Verification");
}

ORVANTA_DESCRIPTION_CONSTRUCTOR(PostVerification, ORVANTA_POST_VERIFICATION)

}  // namespace orvanta::options
