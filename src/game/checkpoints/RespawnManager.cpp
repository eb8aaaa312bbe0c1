#include "game/checkpoints/RespawnManager.h"

// RespawnManager has no behaviour of its own.
