#pragma once

#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>

/// Shows how far a long command has come, if a person is watching.
inline void ShowProgress(size_t done, size_t total) {
    if (isatty(STDERR_FILENO)) fmt::print(stderr, "{:<20}\r", done < total ? fmt::format("{} of {}", done, total) : "");
}
