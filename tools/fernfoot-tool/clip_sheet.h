#pragma once

#include <string>

namespace ff {
class App;
}

namespace ff::tool {

/// Makes the template in the (empty) world and draws every clip of its animator as a film strip: one row
/// per clip, frames evenly across its length, each framed alike so that movement shows. Returns the number
/// of faults.
int DrawClipSheet(App& app, const std::string& templatePath, const std::string& file);

} // namespace ff::tool
