/*
 * Builds the input actions from a JSON text compiled into the program and passes their notices on
 * to receiver objects. Construction parses the text into one asset, then the two views look their
 * actions up in it by "Map/Action" name, so renaming an action in the JSON means changing the
 * lookup string too. A receiver added through a view gets one handler per action, hooked to three
 * signals, and the hook numbers are kept in lists owned by the wrapper so that they can be undone
 * later. Both views share those lists and the disposed flag. Dispose is final: afterwards enabling
 * and adding receivers do nothing, while the actions still exist.
 */
#include "game/player/PlayerControls.h"

#include <algorithm>

namespace ff {

namespace {

/// Two maps: the dinosaur's and the interface's. A composite binding is followed by its parts; the parts'
/// names say which direction or half they are.
constexpr std::string_view ControlsJson = R"json(
{
    "name": "PlayerControls",
    "version": 1,
    "maps": [
        {
            "name": "Player",
            "id": "30003e67-7c3d-4f24-a855-dc998000c192",
            "actions": [
                {"name": "Jump", "type": "Button", "id": "c2c19046-b81d-4a2b-af3f-639804dcd801", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "Move", "type": "Value", "id": "ae1bfd91-0a62-4c07-a5f8-a0694310e3c6", "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": true},
                {"name": "Sprint", "type": "Value", "id": "d2b93596-6cfc-4096-a8fb-27d8566898b2", "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": true},
                {"name": "Glide", "type": "Button", "id": "f9233637-fca2-48cc-a694-51cfd4b5298d", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "Attack", "type": "Button", "id": "4f879a03-f92b-43af-8e0e-04f3bede4fab", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "GroundPound", "type": "Button", "id": "61ffc985-24c7-4b22-9cdd-f31fac222552", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false}
            ],
            "bindings": [
                {"name": "", "id": "16879320-01bf-4294-8e51-1bc9d5a101f3", "path": "<Gamepad>/buttonSouth", "interactions": "", "processors": "", "groups": "", "action": "Jump", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "070e1361-2285-4919-9e3f-f735bcd2a733", "path": "<Keyboard>/j", "interactions": "", "processors": "", "groups": "", "action": "Jump", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "840d7ad1-cf68-4dc7-bb22-1de9f8601b2c", "path": "<Keyboard>/space", "interactions": "", "processors": "", "groups": "", "action": "Jump", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "d50f39c7-cbf0-4259-b142-15b595523281", "path": "<Gamepad>/leftStick", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": false},
                {"name": "2D Vector", "id": "bc5356ed-7e99-4ff2-95b3-a2e7afb9e25c", "path": "2DVector", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": true, "isPartOfComposite": false},
                {"name": "up", "id": "af776210-8ac9-462d-828b-165e77c87024", "path": "<Keyboard>/w", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "5c14924e-d9f0-4aee-b06e-d8327fe3309f", "path": "<Keyboard>/s", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "35015d5f-1e81-4d26-8a46-c74068d2650e", "path": "<Keyboard>/a", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "43adb5db-d35a-4c7b-a374-b47f6a9822b6", "path": "<Keyboard>/d", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
                {"name": "2D Vector", "id": "9f2accfc-fb72-4479-819e-bc9688d38932", "path": "2DVector", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": true, "isPartOfComposite": false},
                {"name": "up", "id": "23b5fcd9-0bf8-4f4a-8857-e65c0136af93", "path": "<Keyboard>/upArrow", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "ac461b65-faef-4fb9-a889-91a8dee772a0", "path": "<Keyboard>/downArrow", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "ff163a9b-4b48-445e-9534-b8131796fe71", "path": "<Keyboard>/leftArrow", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "8660fd8f-41bf-4f29-a6d8-f2d1f31dc448", "path": "<Keyboard>/rightArrow", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
                {"name": "", "id": "4f643852-5b14-41a5-9066-61569bfad808", "path": "<Gamepad>/leftStick/down", "interactions": "", "processors": "", "groups": "", "action": "Sprint", "isComposite": false, "isPartOfComposite": false},
                {"name": "One Modifier", "id": "ca9e7990-10f7-4f33-b1e3-f9a78774322b", "path": "OneModifier", "interactions": "", "processors": "", "groups": "", "action": "Sprint", "isComposite": true, "isPartOfComposite": false},
                {"name": "modifier", "id": "a2d55f96-c8f3-4860-988d-f654f56d6c88", "path": "<Gamepad>/rightTrigger", "interactions": "", "processors": "", "groups": "", "action": "Sprint", "isComposite": false, "isPartOfComposite": true},
                {"name": "binding", "id": "7c84a553-2e24-4be8-98b5-9835d0279778", "path": "<Gamepad>/leftStick", "interactions": "", "processors": "", "groups": "", "action": "Sprint", "isComposite": false, "isPartOfComposite": true},
                {"name": "", "id": "d5568654-7cc8-4a43-a031-c36dc0f9ab49", "path": "<Gamepad>/buttonNorth", "interactions": "", "processors": "", "groups": "", "action": "Glide", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "26477b89-7cff-437f-809c-a74acbce6f52", "path": "<Keyboard>/h", "interactions": "", "processors": "", "groups": "", "action": "Glide", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "f33aedbb-9052-4627-9e2b-52472688b638", "path": "<Gamepad>/buttonWest", "interactions": "", "processors": "", "groups": "", "action": "Attack", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "860eccaf-6899-40e2-bd60-360739bcd7a6", "path": "<Keyboard>/k", "interactions": "", "processors": "", "groups": "", "action": "Attack", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "0ad0a5db-26c9-45d3-bbdf-0d353155498b", "path": "<Keyboard>/n", "interactions": "", "processors": "", "groups": "", "action": "GroundPound", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "b9232e6c-2a04-4253-9249-7820aef8221d", "path": "<Gamepad>/buttonEast", "interactions": "", "processors": "", "groups": "", "action": "GroundPound", "isComposite": false, "isPartOfComposite": false}
            ]
        },
        {
            "name": "UI",
            "id": "884c15cb-43c3-4df4-a4ae-51119379c39d",
            "actions": [
                {"name": "Pause", "type": "Button", "id": "8a7301d0-7193-44a4-90aa-9bcf3c302ed9", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "Advance", "type": "Button", "id": "84c8db60-3f03-4f67-8328-77d3746c8e7c", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false}
            ],
            "bindings": [
                {"name": "", "id": "ab7cc466-1af3-4d91-9f5c-04fe14fd45ee", "path": "<Keyboard>/escape", "interactions": "", "processors": "", "groups": "", "action": "Pause", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "64829238-5bae-429b-96ce-0e9cd098a302", "path": "<Gamepad>/start", "interactions": "", "processors": "", "groups": "", "action": "Pause", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "c492dc85-8706-45a3-b1f9-c0ef5e8b5548", "path": "<Gamepad>/buttonSouth", "interactions": "", "processors": "", "groups": "", "action": "Advance", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "f2a4ed5c-e8a3-41ba-978f-56735dfbe1c5", "path": "<Mouse>/leftButton", "interactions": "", "processors": "", "groups": "", "action": "Advance", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "1ca50f83-ed31-4f3e-91b4-17f23a26b340", "path": "<Touchscreen>/Press", "interactions": "", "processors": "", "groups": "", "action": "Advance", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "3f9a5411-ddb4-42fe-8180-a81361ad358b", "path": "<Keyboard>/space", "interactions": "", "processors": "", "groups": "", "action": "Advance", "isComposite": false, "isPartOfComposite": false}
            ]
        }
    ],
    "controlSchemes": []
}
)json";

// Handed to the asset beside the text itself, which is compiled in above; no file of this name is
// opened here.
constexpr std::string_view DescriptionName = "PlayerControls.json";

} // namespace

// The asset has to exist before the views, because their constructors call FindAction on this
// half-built object and bind references to what it returns. Members are initialised in the order
// the class declares them, whatever order is written here, so moving the views above the asset in
// the class would make those lookups go through an empty pointer.
PlayerControls::PlayerControls(InputSystem& input)
    : actionAsset(std::make_unique<ActionAsset>(input, ControlsJson, DescriptionName)), Player(*this),
      UI(*this) {}

// Switches on both maps at once; the views' own Enable switches on just one.
void PlayerControls::Enable() {
    // After Dispose the asset is detached, so a late call from a user that is being enabled again
    // must not wake it.
    if (!disposed) actionAsset->Enable();
}

// Needs no check of the disposed flag: the asset lives as long as this object, and disabling
// cannot bring input back.
void PlayerControls::Disable() { actionAsset->Disable(); }

// Works from the outside in: first the receivers added through the views, then whatever else
// listens to the signals, and last the link to the input. The asset is kept, since both views hold
// references to its actions.
void PlayerControls::Dispose() {
    // A second call finds everything already dropped and leaves.
    if (disposed) return;
    // Set before the teardown, so that from here on Enable and AddCallbacks refuse and nothing new
    // can be hooked behind it.
    disposed = true;
    // Empties the lists while their hook numbers still match handlers in the signals. A later
    // RemoveCallbacks then finds no entry and does not try to undo hooks that are gone.
    RemoveAll(playerCallbackInterfaces);
    RemoveAll(uiCallbackInterfaces);
    // Catches handlers that were added straight to an action's signals and so never appeared in
    // the two lists.
    for (Action* action : actions()) {
        action->started.Clear();
        action->performed.Clear();
        action->cancelled.Clear();
    }
    actionAsset->Detach();
}

// The vector is new on each call, but the pointers lead into the asset and hold only as long as
// these controls do.
std::vector<Action*> PlayerControls::actions() const {
    std::vector<Action*> all;
    for (const auto& map : actionAsset->maps())
        for (const auto& action : map->actions()) all.push_back(action.get());
    return all;
}

// Returns copies, so changing an entry does not change the controls. Composite headings and their
// parts count as entries of their own: the description gives 24 for "Player" followed by 6 for
// "UI", 30 in all.
std::vector<BindingDescription> PlayerControls::bindings() const {
    std::vector<BindingDescription> all;
    for (const auto& map : actionAsset->maps())
        all.insert(all.end(), map->bindings().begin(), map->bindings().end());
    return all;
}

// The view constructors pass true because they dereference the result at once to bind a reference,
// which cannot stand for a missing action.
Action* PlayerControls::FindAction(std::string_view actionNameOrId, bool throwIfNotFound) const {
    return actionAsset->FindAction(actionNameOrId, throwIfNotFound);
}

// Searches "Player" before "UI" and stops at the first match. A mask with just the path
// "<Keyboard>/space" therefore gives index 2 and Jump, though Advance in "UI" is bound to the same
// key. A mask with all four fields empty matches the very first binding.
int PlayerControls::FindBinding(const BindingDescription& bindingMask, Action*& action) const {
    // An empty field in the mask accepts anything, so a mask cannot ask for bindings that have no
    // name. Other values must be equal to the letter, including case.
    auto matches = [](const std::string& wanted, const std::string& actual) {
        return wanted.empty() || wanted == actual;
    };
    // Cleared before the search, so a miss does not leave the caller with the pointer it passed
    // in.
    action = nullptr;
    for (const auto& map : actionAsset->maps()) {
        const auto& list = map->bindings();
        for (size_t index = 0; index < list.size(); ++index) {
            const BindingDescription& binding = list[index];
            if (matches(bindingMask.name, binding.name) && matches(bindingMask.id, binding.id) &&
                matches(bindingMask.path, binding.path) && matches(bindingMask.action, binding.action)) {
                // Looked up in the binding's own map, so an action of the same name in the other
                // map could not be picked by mistake.
                action = map->FindAction(binding.action);
                // Counts within this map, not within the joined list from bindings(). The gamepad
                // binding of Advance is index 2 here but sits at 24 + 2 = 26 there.
                return static_cast<int>(index);
            }
        }
    }
    return -1;
}

// One handler goes to all three signals, so a receiver's method runs when an action starts,
// performs and cancels, and must ask the action which of these it is. The three returned numbers
// are stored in the order of Hook's fields, which Unhook relies on.
PlayerControls::Hook PlayerControls::HookAll(Action& action, const ActionSignal::Handler& handler) {
    return {&action, action.started.Add(handler), action.performed.Add(handler),
            action.cancelled.Add(handler)};
}

// Each number is given back to the signal that issued it; a number means nothing to the other two
// signals.
void PlayerControls::Unhook(const std::vector<Hook>& hooks) {
    for (const Hook& hook : hooks) {
        hook.action->started.Remove(hook.started);
        hook.action->performed.Remove(hook.performed);
        hook.action->cancelled.Remove(hook.cancelled);
    }
}

// Compares addresses, so two receivers of the same class count as different. The template's body
// is visible only in this file, which is enough because the views' methods below are its users.
template <typename Receiver>
bool PlayerControls::IsRegistered(const std::vector<Registration<Receiver>>& registrations,
                                  const Receiver* instance) {
    return std::any_of(registrations.begin(), registrations.end(),
                       [&](const auto& registration) { return registration.instance == instance; });
}

// At most one entry can match, since AddCallbacks refuses a receiver that is already listed. Null
// is never listed, so passing it changes nothing.
template <typename Receiver>
void PlayerControls::Remove(std::vector<Registration<Receiver>>& registrations, const Receiver* instance) {
    auto found = std::find_if(registrations.begin(), registrations.end(),
                              [&](const auto& registration) { return registration.instance == instance; });
    if (found == registrations.end()) return;
    // Must come before the erase, which destroys the entry together with the numbers needed to
    // unhook it.
    Unhook(found->hooks);
    registrations.erase(found);
}

// Unhooks every entry first and empties the list afterwards, for the same reason as in Remove. An
// empty list is fine.
template <typename Receiver>
void PlayerControls::RemoveAll(std::vector<Registration<Receiver>>& registrations) {
    for (const auto& registration : registrations) Unhook(registration.hooks);
    registrations.clear();
}

// --- The "Player" view ---

PlayerControls::PlayerActions::PlayerActions(PlayerControls& controls)
    : Jump(*controls.FindAction("Player/Jump", true)), Move(*controls.FindAction("Player/Move", true)),
      Sprint(*controls.FindAction("Player/Sprint", true)), Glide(*controls.FindAction("Player/Glide", true)),
      Attack(*controls.FindAction("Player/Attack", true)),
      GroundPound(*controls.FindAction("Player/GroundPound", true)), wrapper(controls) {}

// The view stores no map of its own and reaches it through Jump; any other action of this view
// would lead to the same map.
ActionMap& PlayerControls::PlayerActions::Get() const { return Jump.map(); }
// Leaves the "UI" map as it is. That matters because space and the gamepad's south button are
// bound in both maps, to Jump here and to Advance there.
void PlayerControls::PlayerActions::Enable() {
    if (!wrapper.disposed) Get().Enable();
}
void PlayerControls::PlayerActions::Disable() { Get().Disable(); }
bool PlayerControls::PlayerActions::enabled() const { return Get().enabled(); }

// Adds 6 actions times 3 signals, 18 hooks, for one receiver. The handlers hold its bare pointer
// and do not keep it alive, so it has to be removed, or the controls disposed, before it is
// destroyed.
void PlayerControls::PlayerActions::AddCallbacks(IPlayerActions* instance) {
    auto& registrations = wrapper.playerCallbackInterfaces;
    // A receiver listed twice would hear each notice twice. After Dispose a new hook would stay
    // for good, because a second Dispose returns at once.
    if (!instance || wrapper.disposed || IsRegistered(registrations, instance)) return;
    registrations.push_back(
        {instance,
         {HookAll(Jump, [instance](Action& context) { instance->OnJump(context); }),
          HookAll(Move, [instance](Action& context) { instance->OnMove(context); }),
          HookAll(Sprint, [instance](Action& context) { instance->OnSprint(context); }),
          HookAll(Glide, [instance](Action& context) { instance->OnGlide(context); }),
          HookAll(Attack, [instance](Action& context) { instance->OnAttack(context); }),
          HookAll(GroundPound, [instance](Action& context) { instance->OnGroundPound(context); })}});
}

// Safe to call for a receiver that was never added and after Dispose, as the list then has no
// match.
void PlayerControls::PlayerActions::RemoveCallbacks(IPlayerActions* instance) {
    Remove(wrapper.playerCallbackInterfaces, instance);
}

// Emptying the list first also lets a receiver that is already in it be set again, since
// AddCallbacks would otherwise refuse it. After Dispose nothing is added.
void PlayerControls::PlayerActions::SetCallbacks(IPlayerActions* instance) {
    RemoveAll(wrapper.playerCallbackInterfaces);
    AddCallbacks(instance);
}

// --- The "UI" view ---

PlayerControls::UIActions::UIActions(PlayerControls& controls)
    : Pause(*controls.FindAction("UI/Pause", true)), Advance(*controls.FindAction("UI/Advance", true)),
      wrapper(controls) {}

// Goes through Pause, which shares its map with Advance.
ActionMap& PlayerControls::UIActions::Get() const { return Pause.map(); }
// Lets a menu or dialogue listen without switching on the dinosaur's controls in the same
// instance.
void PlayerControls::UIActions::Enable() {
    if (!wrapper.disposed) Get().Enable();
}
void PlayerControls::UIActions::Disable() { Get().Disable(); }
bool PlayerControls::UIActions::enabled() const { return Get().enabled(); }

// Same rules as for the "Player" view, with its own list and 2 actions times 3 signals, 6 hooks.
// An object that implements both interfaces must be added, and removed, once through each view.
void PlayerControls::UIActions::AddCallbacks(IUIActions* instance) {
    auto& registrations = wrapper.uiCallbackInterfaces;
    if (!instance || wrapper.disposed || IsRegistered(registrations, instance)) return;
    registrations.push_back(
        {instance,
         {HookAll(Pause, [instance](Action& context) { instance->OnPause(context); }),
          HookAll(Advance, [instance](Action& context) { instance->OnAdvance(context); })}});
}

void PlayerControls::UIActions::RemoveCallbacks(IUIActions* instance) {
    Remove(wrapper.uiCallbackInterfaces, instance);
}

// Replaces the receivers of this map only; those of the "Player" view keep their hooks.
void PlayerControls::UIActions::SetCallbacks(IUIActions* instance) {
    RemoveAll(wrapper.uiCallbackInterfaces);
    AddCallbacks(instance);
}

} // namespace ff
