#include <orvanta/options/groups/post_verification/post_verification.hpp>

namespace orvanta::options {

const PostVerification_Factory& PostVerification_Factory::instance() {
    static const PostVerification_Factory factory;
    return factory;
}

PostVerification_Factory::PostVerification_Factory() : OptionsFactory("PostVerification", "POST_VERIFICATION") {
    setTitle("Post Verification");
}

}  // namespace orvanta::options
