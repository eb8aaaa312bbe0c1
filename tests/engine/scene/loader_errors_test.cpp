// Faults in template data are reported as `file:line: what is wrong` and leave nothing half made.
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "support/game_world.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ff::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// One row of the table. The position is matched as a prefix and the description as a substring, so
// the wording around them may vary.
struct BadTemplate {
    const char* text;
    const char* where; // file:line the error must start with
    const char* what;
};

// Every template below is test/bad.yaml; the other files they name are in Named.
const BadTemplate Cases[] = {
    {"name: A\ncomponents:\n  - type: Nope\n", "test/bad.yaml:3:", "unknown component 'Nope'"},
    {"name: A\ncomponents:\n  - type: Body\n    wobble: 3\n",
     "test/bad.yaml:4:", "Body has no field 'wobble'"},
    {"name: A\ncomponents:\n  - type: Body\n    gravityScale: heavy\n",
     "test/bad.yaml:4:", "expected a number, found 'heavy'"},
    {"name: A\ncomponents:\n  - type: Body\n    bodyType: wobbly\n",
     "test/bad.yaml:4:", "unknown value 'wobbly'"},
    {"name: A\nlayer: Lava\n", "test/bad.yaml:2:", "unknown layer 'Lava'"},
    {"name: A\ncolour: red\n", "test/bad.yaml:2:", "unknown object key 'colour'"},
    {"name: A\nposition: [1, 2, 3]\n", "test/bad.yaml:2:", "expected [x, y]"},
    {"name: A\nchildren:\n  - name: B\n    components: {type: Body}\n",
     "test/bad.yaml:4:", "components must be a list"},
    {"name: A\nchildren:\n  - template: test/bad.yaml\n", "test/bad.yaml:3:", "contains itself"},
    {"name: A\nchildren:\n  - template: test/missing.yaml\n",
     "test/bad.yaml:3:", "test/missing.yaml: file not found"},
    {"name: A\ncomponents:\n  - type: PlayerManager\n    playerPrefab: test/missing.yaml\n",
     "test/bad.yaml:4:", "test/missing.yaml: file not found"},
    {"name: A\ncomponents:\n  - type: StartPoint\n    respPoint: Nowhere\n",
     "test/bad.yaml:4:", "nothing at path 'Nowhere'"},
    {"name: A\ncomponents:\n  - type: StartPoint\n", "test/bad.yaml:3:", "StartPoint needs 'respPoint'"},
    {"name: A\ncomponents:\n  - type: PlayerManager\n    impulse: Eye\nchildren:\n  - name: Eye\n",
     "test/bad.yaml:4:", "lacks the component"},
    // A fault inside a nested template points into that template.
    {"name: A\nchildren:\n  - template: test/inner.yaml\n",
     "test/inner.yaml:5:", "nothing at path 'Nowhere'"},
    {"name: A\nchildren:\n  - template: test/broken.yaml\n",
     "test/bad.yaml:3: test/broken.yaml:3:", "end of sequence"},
};

const std::map<std::string, std::string> Named{
    {"test/inner.yaml", "# a start point that names nothing\nname: Inner\ncomponents:\n  - type: StartPoint\n"
                        "    respPoint: Nowhere\n"},
    {"test/broken.yaml", "name: Broken\nchildren: [unclosed\n"}, // the parser finds it at the end
};

TEST(LoaderErrors, ABadTemplateIsReportedAtItsFileAndLineAndLeavesNothingBehind) {
    for (const BadTemplate& bad : Cases) {
        // A fresh copy for each row, since Named is const and the row's text is added as one more
        // file.
        auto files = Named;
        files["test/bad.yaml"] = bad.text;
        // New for each row, so that the count below covers this row's errors alone.
        LogCapture logs;
        GameWorld game{1, files};
        // Counted once the world is built, so whatever it already holds is not mistaken for
        // leftovers.
        size_t objectsBefore = game.world.Objects().size();

        EXPECT_EQ(game.world.Instantiate("test/bad.yaml", {0, 0}), nullptr) << bad.text;
        // Exactly one error: a fault must not set off further reports. It is fatal because
        // errors[0] is read next, and a failure here also skips the remaining rows.
        ASSERT_EQ(logs.errors.size(), 1u) << bad.text;
        EXPECT_THAT(logs.errors[0], StartsWith(bad.where)) << bad.text;
        EXPECT_THAT(logs.errors[0], HasSubstr(bad.what)) << bad.text;
        // Matters most where the fault lies in a child or a late reference, as the parent must not
        // remain either.
        EXPECT_EQ(game.world.Objects().size(), objectsBefore) << "half-made objects stay: " << bad.text;
    }
}

} // namespace
} // namespace ff::test
