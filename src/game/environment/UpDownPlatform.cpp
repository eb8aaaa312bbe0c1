#include "game/environment/UpDownPlatform.h"
