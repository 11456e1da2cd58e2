#pragma once

/// Every group of the root with its table, for tests that walk the whole catalogue row by row.
///
///     forEachTableRow(Overloaded{
///         [&]<class G, class D, class T>(const OptionRow<G, D, T>& row) { ... },
///         [](const auto&) {},
///     });
///
/// visits each group (`GroupRow`) and then each row of its table (`OptionRow`, `SynonymRow`), in root
/// and table order. A row added to a table is visited without any change here; a group added to the
/// root must be added to `ORVANTA_TEST_GROUP_TABLES`, which a test compares with the root.

#include <orvanta/options/options.hpp>

#include <type_traits>

namespace orvanta::options::testing {

/// The groups of the root in root order, each with its member of the values and its table.
#define ORVANTA_TEST_GROUP_TABLES(GROUP)                                                                 \
    GROUP(LangProduct, langProduct, ORVANTA_LANG_PRODUCT)                                                \
    GROUP(BaseGroup, baseGroup, ORVANTA_BASE_GROUP)                                                      \
    GROUP(TrovexAnalysis, trovexAnalysis, ORVANTA_TROVEX_ANALYSIS)                                       \
    GROUP(UnitByUnit, unitByUnit, ORVANTA_UNIT_BY_UNIT)                                                  \
    GROUP(InitOnlyMode, initOnlyMode, ORVANTA_INIT_ONLY_MODE)                                            \
    GROUP(GeneralOptions, generalOptions, ORVANTA_GENERAL_OPTIONS)                                       \
    GROUP(InputAndStubbing, inputAndStubbing, ORVANTA_INPUT_AND_STUBBING)                                \
    GROUP(TargetCompiler, targetCompiler, ORVANTA_TARGET_COMPILER)                                       \
    GROUP(CodingStandardsCodeMetrics, codingStandardsCodeMetrics, ORVANTA_CODING_STANDARDS_CODE_METRICS) \
    GROUP(Multitasking, multitasking, ORVANTA_MULTITASKING)                                              \
    GROUP(Qmx, qmx, ORVANTA_QMX)                                                                         \
    GROUP(Precision, precision, ORVANTA_PRECISION)                                                       \
    GROUP(CheckBehavior, checkBehavior, ORVANTA_CHECK_BEHAVIOR)                                          \
    GROUP(CheckerOptions, checkerOptions, ORVANTA_CHECKER_OPTIONS)                                       \
    GROUP(SolvaneVerification, solvaneVerification, ORVANTA_SOLVANE_VERIFICATION)                        \
    GROUP(Deprecated, deprecated, ORVANTA_DEPRECATED)                                                    \
    GROUP(PostVerification, postVerification, ORVANTA_POST_VERIFICATION)                                 \
    GROUP(RemoteOptions, remoteOptions, ORVANTA_REMOTE_OPTIONS)                                          \
    GROUP(Reporting, reporting, ORVANTA_REPORTING)                                                       \
    GROUP(Scaling, scaling, ORVANTA_SCALING)                                                             \
    GROUP(Unofficial, unofficial, ORVANTA_UNOFFICIAL)                                                    \
    GROUP(VerificationAssumptions, verificationAssumptions, ORVANTA_VERIFICATION_ASSUMPTIONS)

/// A group: its name, its member of the values, its getter in the root description and its factory.
template <class Group, class Description, class Factory>
struct GroupRow {
    const char* name;
    Group GeneratedOptions_Variable::*values;
    const Description& (GeneratedOptions_Description::*description)() const;
    const Factory& factory;
};

/// An option row: the name of its field, its entry, the way from the root to its field and to its
/// description.
template <class Group, class Description, class T>
struct OptionRow {
    const char* field;
    const OptionFactory<T>& entry;
    Group GeneratedOptions_Variable::*values;
    T Group::*value;
    const Description& (GeneratedOptions_Description::*description)() const;
    const OptionDescription<T>& (Description::*getter)() const;

    const T& in(const GeneratedOptions_Variable& all) const { return all.*values.*value; }
    const OptionDescription<T>& in(const GeneratedOptions_Description& root) const {
        return ((root.*description)().*getter)();
    }
};

/// A synonym row: the synonym as the table writes it, and the row of its target.
template <class Group, class Description, class T>
struct SynonymRow {
    const char* synonym;
    OptionRow<Group, Description, T> target;
};

template <class Entry>
using ValueOf = typename std::remove_cvref_t<Entry>::Value;

/// Lambdas overloaded into one visitor.
template <class... Visit>
struct Overloaded : Visit... {
    using Visit::operator()...;
};
template <class... Visit>
Overloaded(Visit...) -> Overloaded<Visit...>;

#define ORVANTA_TEST_DETAIL_OPTION(field, T, ...)                                                  \
    visit(OptionRow<Values, Description, T>{#field, factory.field, member, &Values::field, getter, \
                                            &Description::get_##field});
#define ORVANTA_TEST_DETAIL_SYNONYM(synonym, target)                          \
    visit(SynonymRow<Values, Description, ValueOf<decltype(factory.target)>>{ \
        #synonym, {#target, factory.target, member, &Values::target, getter, &Description::get_##target}});
#define ORVANTA_TEST_DETAIL_GROUP(Group, member_, TABLE)                                        \
    {                                                                                           \
        using Values = Group;                                                                   \
        using Description = Group##_Options;                                                    \
        const auto& factory = Group##_Factory::instance();                                      \
        [[maybe_unused]] constexpr auto member = &GeneratedOptions_Variable::member_;           \
        [[maybe_unused]] constexpr auto getter = &GeneratedOptions_Description::get##Group;     \
        visit(GroupRow<Values, Description, Group##_Factory>{#Group, member, getter, factory}); \
        TABLE(ORVANTA_TEST_DETAIL_OPTION, ORVANTA_TEST_DETAIL_SYNONYM)                          \
    }

template <class Visit>
void forEachTableRow(Visit&& visit) {
    ORVANTA_TEST_GROUP_TABLES(ORVANTA_TEST_DETAIL_GROUP)
}

}  // namespace orvanta::options::testing
