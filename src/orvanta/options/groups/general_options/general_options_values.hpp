#pragma once

/// What every run needs: the program, its results folder, the processes it may use, the annotations it
/// imports, and the documentation and help it can print instead of running.

#include <orvanta/options/framework/values/fields.hpp>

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

ORVANTA_VALUES(GeneralOptions, ORVANTA_GENERAL_OPTIONS)

}  // namespace orvanta::options
