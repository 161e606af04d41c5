#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The log, written to standard error. A logged error is a fault: tests and the playtest tool count them.
class Log {
public:
    enum class Level { Debug, Info, Warning, Error, Silent };
    using Listener = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void Write(Level level, std::string_view text);
    /// A fault of the program itself, found as it starts, such as two classes under one name: prints the text and
    /// ends the process, since nothing that it did after that could be trusted.
    [[noreturn]] static void Stop(std::string_view text);
    /// Lines below this level are not printed. It starts at `Info`.
    static void PrintFrom(Level level);
    /// The listener hears every line, printed or not. An empty function removes it.
    static void SetListener(Listener listener);
    /// Errors logged since the process started.
    static int ErrorCount();
};
