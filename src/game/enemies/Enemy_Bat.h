#pragma once

#include "game/enemies/Swooper.h"

namespace ff {

/// A bat that hangs at its roost, swoops down to where it saw the dinosaur and flutters back at half speed
/// to one of its idle points, where it rests before it may swoop again.
class Enemy_Bat : public Swooper {
public:
    static void Describe(Schema<Enemy_Bat>& schema) { schema.Base<Swooper>(); }
};

} // namespace ff
