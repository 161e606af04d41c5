/*
 * Passes a line to a stderr logger if its level is high enough, then to the listener whatever its
 * level. Errors are counted before that filter, so silencing the output leaves the count right.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <cstdlib>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace {

Log::Level printedFrom = Log::Level::Info;
Log::Listener currentListener;
int errorCount = 0;

spdlog::logger MakeLogger() {
    spdlog::logger logger("quendrix", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger.set_pattern("%^%l%$: %v");
    // spdlog starts at info, which would drop debug lines even after `PrintFrom(Level::Debug)`.
    logger.set_level(spdlog::level::debug);
    return logger;
}

}  // namespace

void Log::Write(Level level, std::string_view text) {
    static spdlog::logger logger = MakeLogger();
    // Indexed by `Level`, so the order must match that enum.
    static constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                        spdlog::level::err, spdlog::level::off};
    if (level == Level::Error) ++errorCount;
    if (level >= printedFrom) logger.log(kLevels[static_cast<size_t>(level)], "{}", text);
    if (currentListener) currentListener(level, text);
}

void Log::Stop(std::string_view text) {
    fmt::print(stderr, "fatal: {}\n", text);
    std::fflush(stderr);
    // Skips destructors and exit handlers, hence the flush above.
    std::_Exit(EXIT_FAILURE);
}

void Log::PrintFrom(Level level) {
    printedFrom = level;
}

void Log::SetListener(Listener listener) {
    currentListener = std::move(listener);
}

int Log::ErrorCount() {
    return errorCount;
}
