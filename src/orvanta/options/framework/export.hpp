#pragma once

/// The library is built with hidden visibility; what a host may name is marked for export. Types that
/// cross the boundary inside an exception or a `boost::any` are exported too, so that host and library
/// agree on their identity.
#if defined(ORVANTA_OPTIONS_STATIC)
#define ORVANTA_OPTIONS_EXPORT
#else
#define ORVANTA_OPTIONS_EXPORT __attribute__((visibility("default")))
#endif
