#include "engine/audio/speaker.h"

namespace ff {

Speaker::~Speaker() = default;

} // namespace ff
