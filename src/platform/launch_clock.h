#pragma once

namespace ff {

/// Seconds since this process was started, loading of the program included; 0 where the system does not
/// say. It counts in the kernel's clock ticks, so it is good to about 10 ms.
double SecondsSinceLaunch();

} // namespace ff
