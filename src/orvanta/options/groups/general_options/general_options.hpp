#pragma once

/// What every run needs: the program, its results folder, the processes it may use, the annotations it
/// imports, and the documentation and help it can print instead of running.

#include <orvanta/options/groups/lang_product/lang_product.hpp>
#include <orvanta/options/groups/trovex_analysis/trovex_analysis.hpp>

namespace orvanta::options {

#define ORVANTA_GENERAL_OPTIONS(OPTION, SYNONYM)                                \
    OPTION(prog, Optional<type::Program>, .defaultText = "orvanta")             \
    OPTION(c, Optional<std::string>)                                            \
    OPTION(date, Optional<std::string>)                                         \
    OPTION(author, Optional<std::string>)                                       \
    OPTION(documentation, bool)                                                 \
    SYNONYM(doc, documentation)                                                 \
    OPTION(list_all_values, Optional<std::string>, .flags = valueMayNameOption) \
    OPTION(verif_version, Optional<std::string>)                                \
    OPTION(results_dir, Optional<type::Directory>)                              \
    OPTION(tmp_dir_in_results_dir, bool)                                        \
    OPTION(import_comments, Optional<type::Directory>)                          \
    OPTION(max_processes, Optional<unsigned int>)                               \
    OPTION(xml_annotations_description, Optional<type::File>)                   \
    OPTION(help, bool)                                                          \
    SYNONYM(h, help)

struct GeneralOptions {
    ORVANTA_FIELDS(ORVANTA_GENERAL_OPTIONS)
};

class ORVANTA_OPTIONS_EXPORT GeneralOptions_Factory final : public OptionsFactory {
public:
    static const GeneralOptions_Factory& instance();

    const LangProduct_Factory& langProduct = LangProduct_Factory::instance();
    const TrovexAnalysis_Factory& trovexAnalysis = TrovexAnalysis_Factory::instance();
    ORVANTA_ENTRIES(ORVANTA_GENERAL_OPTIONS)

private:
    GeneralOptions_Factory();
};

ORVANTA_DESCRIPTION(GeneralOptions, ORVANTA_GENERAL_OPTIONS)

}  // namespace orvanta::options
