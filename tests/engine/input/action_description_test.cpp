/*
 * Feeds JSON text to ReadActionAssetJson and checks both outcomes: a filled
 * ActionAssetDescription, or a DataError whose text begins with file, line and fault. WithBindings
 * supplies the valid surroundings, so a binding case spells out only the bindings under test. The
 * expected line numbers depend on that wrapper's layout, so the two must change together.
 */
#include "engine/base/data_error.h"
#include "engine/input/action_description.h"

#include <gtest/gtest.h>
#include <string>

using namespace ff;

namespace {

/// A map with one Button action "Fire", wrapped around the given bindings (which start on line 5).
std::string WithBindings(const std::string& bindings) {
    return "{\"name\": \"T\", \"maps\": [{\"name\": \"M\",\n"
           "  \"actions\": [{\"name\": \"Fire\", \"type\": \"Button\"},\n"
           "                {\"name\": \"Steer\", \"type\": \"Value\"}],\n"
           "  \"bindings\": [\n" +
           bindings + "\n]}]}";
}

} // namespace

TEST(ActionAssetJson, ReadsMapsActionsAndCompositeBindings) {
    // Three bindings in one list: a plain one, a composite, and a part that follows its composite.
    ActionAssetDescription asset = ReadActionAssetJson(
        WithBindings("{\"path\": \"<Keyboard>/space\", \"action\": \"Fire\", \"id\": \"b1\"},\n"
                     "{\"name\": \"2D Vector\", \"path\": \"2DVector\", \"action\": \"Steer\", "
                     "\"isComposite\": true},\n"
                     "{\"name\": \"up\", \"path\": \"<Keyboard>/w\", \"isPartOfComposite\": true}"),
        "controls.json");
    // The size checks are fatal because the lines after them index into the vectors.
    ASSERT_EQ(asset.maps.size(), 1u);
    const MapDescription& map = asset.maps[0];
    ASSERT_EQ(map.actions.size(), 2u);
    EXPECT_EQ(map.actions[1].type, ActionType::Value);
    ASSERT_EQ(map.bindings.size(), 3u);
    EXPECT_EQ(map.bindings[0].id, "b1");
    EXPECT_TRUE(map.bindings[1].isComposite);
    // The part's JSON gives no action; the reader fills in "Steer" from the composite before it.
    EXPECT_EQ(map.bindings[2].action, "Steer") << "a part belongs to its composite's action";
}

TEST(ActionAssetJson, BadDataNamesFileAndLine) {
    struct Case {
        std::string json;
        // Only the start of the error text; the first case stops at the line number and so leaves
        // the parser's wording open.
        std::string message;
    };
    const Case cases[] = {
        {"{\"name\": \"T\",\n \"maps\": [\n {\"name\": ", "controls.json:3:"},
        {"[1, 2]", "controls.json:1: an action asset must be an object"},
        {"{\"name\": \"T\"}", "controls.json:1: missing field 'maps'"},
        {"{\"name\": \"T\",\n \"mapz\": []}", "controls.json:2: unknown field 'mapz' in the asset"},
        {"{\"name\": \"T\", \"maps\": [\n{\"name\": \"M\", \"actions\": [\n{\"name\": \"A\", \"type\": "
         "\"Toggle\"}]}]}",
         "controls.json:3: unknown action type 'Toggle'"},
        {"{\"name\": \"T\", \"maps\": [{\"name\": \"M\", \"actions\": [\n{\"name\": \"A\", \"type\": "
         "\"Button\"},\n"
         "{\"name\": \"A\", \"type\": \"Value\"}]}]}",
         "controls.json:3: a second action named 'A'"},
        {WithBindings("{\"path\": \"<Keyboard>/space\",\n \"action\": \"Jump\"}"),
         "controls.json:6: no action 'Jump'"},
        {WithBindings("{\"path\": \"space\", \"action\": \"Fire\"}"),
         "controls.json:5: 'space' is not a control path"},
        {WithBindings("{\"path\": \"<Keyboard>/space\", \"action\": \"Fire\", \"isComposite\": \"yes\"}"),
         "controls.json:5: 'isComposite' must be true or false"},
        {WithBindings("{\"path\": \"<Keyboard>/space\", \"action\": \"Fire\", \"processors\": \"invert\"}"),
         "controls.json:5: 'processors' is not supported"},
        {WithBindings("{\"name\": \"up\", \"path\": \"<Keyboard>/w\", \"isPartOfComposite\": true}"),
         "controls.json:5: a composite part without a composite"},
        {WithBindings("{\"path\": \"3DVector\", \"action\": \"Steer\", \"isComposite\": true}"),
         "controls.json:5: unknown composite '3DVector'"},
        {WithBindings("{\"path\": \"2DVector\", \"action\": \"Steer\", \"isComposite\": true},\n"
                      "{\"name\": \"forward\", \"path\": \"<Keyboard>/w\", \"isPartOfComposite\": true}"),
         "controls.json:6: 'forward' is not a part of this composite"},
        {WithBindings("{\"path\": \"OneModifier\", \"action\": \"Fire\", \"isComposite\": true},\n"
                      "{\"name\": \"binding\", \"path\": \"<Keyboard>/w\", \"isPartOfComposite\": true}"),
         "controls.json:5: composite lacks its part 'modifier'"},
    };
    for (const Case& test : cases) {
        try {
            ReadActionAssetJson(test.json, "controls.json");
            // Reached only if nothing was thrown. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "accepted: " << test.json;
        } catch (const DataError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(test.message))
                << "got: " << error.what() << "\nwanted: " << test.message;
        }
    }
}
