#include <orvanta/options/generated/generated_options.hpp>

namespace orvanta::options {

const GeneratedOptions_Factory& GeneratedOptions_Factory::instance() {
    static const GeneratedOptions_Factory factory;
    return factory;
}

GeneratedOptions_Factory::GeneratedOptions_Factory() : OptionsFactory("__Generated__", "__GENERATED__") {
#define ORVANTA_DETAIL_ADD_GROUP(Group, member) addSub(Group##_Factory::instance());
    ORVANTA_GROUPS(ORVANTA_DETAIL_ADD_GROUP)
#undef ORVANTA_DETAIL_ADD_GROUP
}

#define ORVANTA_DETAIL_BUILD_GROUP(Group, member) , member##_(Group##_Factory::instance(), values.member)

GeneratedOptions_Description::GeneratedOptions_Description(const GeneratedOptions_Factory& factory,
                                                           GeneratedOptions_Variable& values)
    : OptionsDescription(factory) ORVANTA_GROUPS(ORVANTA_DETAIL_BUILD_GROUP) {
#define ORVANTA_DETAIL_ADD_GROUP(Group, member) addSub(member##_);
    ORVANTA_GROUPS(ORVANTA_DETAIL_ADD_GROUP)
#undef ORVANTA_DETAIL_ADD_GROUP
}

GeneratedOptions_Description::~GeneratedOptions_Description() = default;

}  // namespace orvanta::options
