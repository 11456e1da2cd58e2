#pragma once

/// One table row per option, expanded into everything else.
///
/// A group lists its options once, in its values header, which declares the group's value struct with
/// `ORVANTA_VALUES(Group, TABLE)` (framework/values/fields.hpp); the catalogue expands the same table.
///
/// `OPTION(field, type, spec...)` is an option named after its field ("_" becomes "-", a trailing "_"
/// of a C++ keyword is dropped); `spec` sets members of `OptionSpec` (`.flags = valueMayNameOption`,
/// `.displayGroup = "UNOFFICIAL"`, `.defaultText = "orvanta"`, `.name = "OS-target"`).
/// `SYNONYM(synonym, target)` is a second name of the option before it. From the table:
///
/// - `ORVANTA_ENTRIES(TABLE)` declares the catalogue entries of the group's factory, in table order,
///   and `ORVANTA_ENTRY_INITIALIZERS(TABLE)` constructs them, after the base in the factory's
///   constructor: `Reporting_Factory() : OptionsFactory(...) ORVANTA_ENTRY_INITIALIZERS(ORVANTA_REPORTING)`;
/// - `ORVANTA_DESCRIPTION(Group, TABLE)` declares `Group_Options`, the description bound to a `Group`
///   value struct, with a getter `get_<field>()` per option, and `ORVANTA_DESCRIPTION_CONSTRUCTOR(Group,
///   TABLE)` defines its constructor in the group's source file;
/// - `ORVANTA_DESCRIPTION(Group, TABLE, members...)` adds the public `members` to it, such as
///   `ORVANTA_KEYWORD_GETTER(inline)`, the getter `get_inline()` of the option whose field is `inline_`.
///
/// The constructors stay out of line so that a file which only reads the options does not instantiate
/// every entry's and description's templates: including the whole tree stays cheap.

#include <orvanta/options/framework/options/option_description.hpp>
#include <orvanta/options/framework/options/options_description.hpp>
#include <orvanta/options/framework/values/fields.hpp>

#define ORVANTA_DETAIL_ENTRY(field, T, ...) ::orvanta::options::OptionFactory<T> field;
#define ORVANTA_DETAIL_ENTRY_INITIALIZER(field, T, ...) \
    , field(*this, #field, ::orvanta::options::OptionSpec{__VA_ARGS__})
// The members are `description_<field>`, not `<field>_`: a keyword's field `inline_` would give the
// reserved `inline__`.
#define ORVANTA_DETAIL_DESCRIPTION(field, T, ...)                                                       \
public:                                                                                                 \
    const ::orvanta::options::OptionDescription<T>& get_##field() const { return description_##field; } \
                                                                                                        \
private:                                                                                                \
    ::orvanta::options::OptionDescription<T> description_##field;
#define ORVANTA_DETAIL_SYNONYM(synonym, target) \
    ::orvanta::options::OptionSynonym<decltype(description_##target)::Value> description_##synonym;
#define ORVANTA_DETAIL_DESCRIPTION_INITIALIZER(field, T, ...) , description_##field(*this, factory.field, values.field)
#define ORVANTA_DETAIL_SYNONYM_INITIALIZER(synonym, target) \
    , description_##synonym(*this, ::orvanta::options::detail::nameOfSynonym(#synonym), description_##target)

#define ORVANTA_ENTRIES(TABLE) TABLE(ORVANTA_DETAIL_ENTRY, ORVANTA_DETAIL_NOTHING)
#define ORVANTA_ENTRY_INITIALIZERS(TABLE) TABLE(ORVANTA_DETAIL_ENTRY_INITIALIZER, ORVANTA_DETAIL_NOTHING)
#define ORVANTA_DESCRIPTION(Group, TABLE, ...)                                                     \
    class ORVANTA_OPTIONS_EXPORT Group##_Options : public ::orvanta::options::OptionsDescription { \
    public:                                                                                        \
        Group##_Options(const Group##_Factory& factory, Group& values);                            \
        __VA_ARGS__                                                                                \
                                                                                                   \
    private:                                                                                       \
        TABLE(ORVANTA_DETAIL_DESCRIPTION, ORVANTA_DETAIL_SYNONYM)                                  \
    };
#define ORVANTA_DESCRIPTION_CONSTRUCTOR(Group, TABLE)                                                \
    Group##_Options::Group##_Options(const Group##_Factory& factory, [[maybe_unused]] Group& values) \
        : OptionsDescription(factory)                                                                \
              TABLE(ORVANTA_DETAIL_DESCRIPTION_INITIALIZER, ORVANTA_DETAIL_SYNONYM_INITIALIZER) {}

/// The getter `get_<keyword>()` of the option whose field is `<keyword>_`.
#define ORVANTA_KEYWORD_GETTER(keyword) \
    const auto& get_##keyword() const { return get_##keyword##_(); }

namespace orvanta::options::detail {
/// "doc" names the synonym "doc"; "_" becomes "-".
ORVANTA_OPTIONS_EXPORT std::string nameOfSynonym(const char* field);
}  // namespace orvanta::options::detail
