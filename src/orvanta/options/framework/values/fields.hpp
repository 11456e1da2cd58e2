#pragma once

/// The value struct of a group, from the group's one table of options.
///
/// A group lists its options once, in its values header (`groups/reporting/reporting_values.hpp`):
///
///     #define ORVANTA_REPORTING(OPTION, SYNONYM)
///         OPTION(report_template, Optional<type::File>)
///         OPTION(report_output_format, Optional<Reporting_Types::ReportOutputFormat>)
///         OPTION(report_output_name, Optional<std::string>)
///
///     ORVANTA_VALUES(Reporting, ORVANTA_REPORTING)
///
/// (each line of the table but the last ending in a backslash). `OPTION(field, type, spec...)` is an
/// option and its field; `SYNONYM(synonym, target)` a second name, which has no field.
///
/// - `ORVANTA_FIELDS(TABLE)` declares one field per option, each empty: a single value is an `Optional`,
///   empty until given, a list a `List`, a flag a `bool` that is false;
/// - `ORVANTA_VALUES(Group, TABLE)` declares the value struct `Group` with those fields;
/// - `ORVANTA_VALUE_FIELDS(Group, TABLE)` declares only its base `detail::Group_Fields<>`, for a value
///   struct that adds members of its own.
///
/// The fields belong to a class template so that their initializers, and with them the constructors
/// and destructors of every value type, are instantiated only in a file that constructs the values: a
/// file that only reads them stays cheap. The catalogue expands the same table
/// (framework/options/table.hpp); none of it is needed here.

#include <orvanta/options/framework/values/types.hpp>

#include <boost/optional.hpp>

#include <vector>

namespace orvanta::options {

template <class X>
using Optional = boost::optional<X>;
template <class X>
using List = std::vector<X>;

}  // namespace orvanta::options

#define ORVANTA_DETAIL_NOTHING(...)
#define ORVANTA_DETAIL_FIELD(field, T, ...) T field{};

#define ORVANTA_FIELDS(TABLE) TABLE(ORVANTA_DETAIL_FIELD, ORVANTA_DETAIL_NOTHING)
#define ORVANTA_VALUE_FIELDS(Group, TABLE) \
    namespace detail {                     \
    template <class = void>                \
    struct Group##_Fields {                \
        ORVANTA_FIELDS(TABLE)              \
    };                                     \
    }
#define ORVANTA_VALUES(Group, TABLE)   \
    ORVANTA_VALUE_FIELDS(Group, TABLE) \
    struct Group : detail::Group##_Fields<> {};
