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
void RegisterLevelSections();

} // namespace ff
