#pragma once

namespace ff {

/// Teaches the scene loader the `level` section: text maps, one character to the unit, in sections placed
/// side by side or at an offset. A legend maps characters to terrain or to templates with overrides; every
/// terrain cell of every section becomes one merged piece of ground.
///
///     level:
///       tileset: fern-valley/terrain/
///       legend: { '#': ground, 'S': { template: templates/start.yaml } }
///       sections:
///         - at: [0, 0]          # bottom-left of the section in units
///           map: |
///             ...
///
/// A level may take its common characters from the files its scene includes: their `level:` sections give
/// only a `legend` and a `tileset`, and the level's own entries win over theirs.
void RegisterLevelSections();

} // namespace ff
