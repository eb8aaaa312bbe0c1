#include "game/environment/MovingPlatform.h"
