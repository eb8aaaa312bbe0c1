#pragma once

namespace ff {
class App;
}

namespace ff::tool {

/// Loads every scene in the scene list, makes every template under templates/ and reads every animation
/// controller under animations/, in the baked assets. Each fault is reported once, as `file:line: what is
/// wrong`. On the game's own campaign it also reports component types that nothing uses; a campaign of its
/// own
/// (`--assets`) leaves most of the game's scenes out, so that is not asked of it. Returns the number of
/// faults.
int CheckData(App& app, bool ownCampaign);

} // namespace ff::tool
