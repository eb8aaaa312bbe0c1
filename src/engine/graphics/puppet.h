#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace ff {

/// Builds a character's parts as child objects, each with its sprite at its pivot, so that clips can move
/// them. A skin names a stylesheet variant of the same drawing.
class Puppet : public Component {
public:
    static void Describe(Schema<Puppet>& schema) {
        schema.Field("character", &Puppet::character)
            .Field("skin", &Puppet::skin)
            .Field("sortingLayer", &Puppet::sortingLayer)
            .Field("order", &Puppet::order)
            .Field("hidden", &Puppet::hidden);
    }
    void Awake() override;
    /// Shows the parts of another skin ("" for the plain drawing).
    void SetSkin(const std::string& skinName);

private:
    std::string character;
    std::string skin;
    std::vector<std::string> hidden; // parts that start inactive (props shown only by some clips)
    int sortingLayer = 10;
    int order = 0;
};

} // namespace ff
