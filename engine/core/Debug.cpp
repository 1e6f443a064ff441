/*
 * Sends log lines to one process-wide sink, the console writer unless replaced.
 */
#include "engine/core/Debug.h"

#include <cstdio>

namespace Engine {
namespace {

void DefaultSink(LogType type, std::string_view message) {
    std::FILE* out = type == LogType::Error ? stderr : stdout;
    // A string_view need not be null-terminated, so the precision bounds the read.
    std::fprintf(out, "%s %.*s\n", type == LogType::Error ? "[error]" : "[info]",
                 static_cast<int>(message.size()), message.data());
    std::fflush(out);
}

Debug::Sink& CurrentSink() {
    static Debug::Sink sink = DefaultSink;
    return sink;
}

}  // namespace

void Debug::Log(std::string_view message) { CurrentSink()(LogType::Info, message); }

void Debug::LogError(std::string_view message) { CurrentSink()(LogType::Error, message); }

Debug::Sink Debug::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    // The move above leaves the stored sink unspecified, so it is assigned in both cases; calling
    // an empty std::function would throw.
    CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink);
    return previous;
}

}  // namespace Engine
