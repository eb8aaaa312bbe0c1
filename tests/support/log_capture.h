/*
 * Sorts log messages into errors and the rest through a sink set on construction and removed on
 * destruction.
 */
#pragma once

#include "engine/base/log.h"

#include <string>
#include <vector>

namespace ff::test {

/// Collects every log message while it lives.
class LogCapture {
public:
    // The sink holds `this`, so the object must stay in place, hence no copying.
    LogCapture() {
        log::SetSink([this](log::Level level, std::string_view message) {
            (level == log::Level::Error ? errors : others).emplace_back(message);
        });
    }
    ~LogCapture() { log::SetSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors;
    std::vector<std::string> others;
};

} // namespace ff::test
