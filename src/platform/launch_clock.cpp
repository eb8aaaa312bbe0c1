#include "platform/launch_clock.h"

#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace ff {

namespace {
constexpr int StartTimeField = 22; // of /proc/self/stat: clock ticks from boot to the start of the process
} // namespace

double SecondsSinceLaunch() {
    std::ifstream in("/proc/self/stat");
    std::string line;
    if (!std::getline(in, line)) return 0;
    // The program's name, in brackets as the second field, may hold spaces: count from the bracket after it.
    size_t close = line.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    for (int index = 3; index <= StartTimeField; ++index) fields >> field;
    long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    if (field.empty() || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return 0;
    double started = std::stod(field) / static_cast<double>(ticksPerSecond);
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 - started;
}

} // namespace ff
