/*
 * Passes each message to one replaceable sink, counting errors on the way, and writes to stderr
 * while no other sink is set.
 */
#include "engine/base/log.h"

#include <cstdio>

namespace ff::log {
namespace {

int errorCount = 0;

void WriteToStderr(Level level, std::string_view message) {
    // Indexed by Level, so the order must match the enum.
    static constexpr const char* prefixes[] = {"info", "warning", "error"};
    std::fprintf(stderr, "%s: %.*s\n", prefixes[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
}

// Built on first use, so messages logged during static initialisation find a working sink.
Sink& CurrentSink() {
    static Sink sink = WriteToStderr;
    return sink;
}

} // namespace

void SetSink(Sink sink) { CurrentSink() = sink ? std::move(sink) : Sink(WriteToStderr); }

void Write(Level level, std::string_view message) {
    if (level == Level::Error) ++errorCount;
    CurrentSink()(level, message);
}

int ErrorCount() { return errorCount; }

} // namespace ff::log
