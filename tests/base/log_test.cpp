/*
 * Checks that an installed sink receives Info and Error messages formatted and in order, and that
 * only the error raises the error count.
 */
#include "engine/base/log.h"

#include <gtest/gtest.h>

TEST(Log, CountsErrorsAndRoutesThroughTheSink) {
    std::vector<std::string> seen;
    ff::log::SetSink([&](ff::log::Level, std::string_view message) { seen.emplace_back(message); });
    int before = ff::log::ErrorCount();
    ff::log::Info("one {}", 1);
    ff::log::Error("two {}", 2);
    ff::log::SetSink(nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"one 1", "two 2"}));
    EXPECT_EQ(ff::log::ErrorCount(), before + 1);
}
