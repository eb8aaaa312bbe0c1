#pragma once

#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>

namespace ff::log {

enum class Level { Info, Warning, Error };

/// Where messages go. The platform points it at its log; tools count errors through it.
using Sink = std::function<void(Level, std::string_view)>;
void SetSink(Sink sink);
void Write(Level level, std::string_view message);

/// Messages written at Error level since the process started.
int ErrorCount();

template <typename... Args> void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args> void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args> void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace ff::log
