#pragma once

namespace ff {
class App;
}

namespace ff::tool {

/// Loads every scene in the scene list, makes every template under templates/ and reads every animation
/// controller under animations/, in the baked assets. Each fault is reported once, as `file:line: what is
/// wrong`. Returns the number of faults.
int CheckData(App& app);

} // namespace ff::tool
