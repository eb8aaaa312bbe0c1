#pragma once

#include "engine/input/action_asset.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

class InputSystem;

/// The game's controls: two action maps built from one built-in description.
///
/// "Player" steers the dinosaur (Jump, Move, Sprint, Glide, Attack, GroundPound) and "UI" drives the HUD's
/// pause and the dialogue boxes (Pause, Advance). Each user makes its own instance, which hears every press
/// by itself, and enables it only while the user is enabled.
class PlayerControls {
public:
    /// Handlers for the "Player" map, each hooked to its action's started, performed and cancelled notices.
    class IPlayerActions {
    public:
        virtual ~IPlayerActions() = default;
        virtual void OnJump(Action& context) = 0;
        virtual void OnMove(Action& context) = 0;
        virtual void OnSprint(Action& context) = 0;
        virtual void OnGlide(Action& context) = 0;
        virtual void OnAttack(Action& context) = 0;
        virtual void OnGroundPound(Action& context) = 0;
    };

    /// Handlers for the "UI" map.
    class IUIActions {
    public:
        virtual ~IUIActions() = default;
        virtual void OnPause(Action& context) = 0;
        virtual void OnAdvance(Action& context) = 0;
    };

    /// Typed access to the "Player" map.
    class PlayerActions {
    public:
        explicit PlayerActions(PlayerControls& wrapper);
        PlayerActions(const PlayerActions&) = delete;
        PlayerActions& operator=(const PlayerActions&) = delete;

        Action& Jump;
        Action& Move;
        Action& Sprint;
        Action& Glide;
        Action& Attack;
        Action& GroundPound;

        ActionMap& Get() const;
        operator ActionMap&() const { return Get(); }
        void Enable();
        void Disable();
        bool enabled() const;

        /// Hooks the receiver's handlers to every action of the map; ignored for null or one already added.
        void AddCallbacks(IPlayerActions* instance);
        /// Unhooks a receiver added before; ignored for any other.
        void RemoveCallbacks(IPlayerActions* instance);
        /// Unhooks every receiver, then adds this one (none for null).
        void SetCallbacks(IPlayerActions* instance);

    private:
        PlayerControls& wrapper;
    };

    /// Typed access to the "UI" map.
    class UIActions {
    public:
        explicit UIActions(PlayerControls& wrapper);
        UIActions(const UIActions&) = delete;
        UIActions& operator=(const UIActions&) = delete;

        Action& Pause;
        Action& Advance;

        ActionMap& Get() const;
        operator ActionMap&() const { return Get(); }
        void Enable();
        void Disable();
        bool enabled() const;

        void AddCallbacks(IUIActions* instance);
        void RemoveCallbacks(IUIActions* instance);
        void SetCallbacks(IUIActions* instance);

    private:
        PlayerControls& wrapper;
    };

    explicit PlayerControls(InputSystem& input);
    PlayerControls(const PlayerControls&) = delete;
    PlayerControls& operator=(const PlayerControls&) = delete;

    /// Enables or disables every action of both maps.
    void Enable();
    void Disable();
    /// Drops every handler and stops hearing input for good. The actions stay readable (as zero) until the
    /// controls are destroyed, so a view kept by a user does not dangle.
    void Dispose();

    ActionAsset& asset() const { return *actionAsset; }
    /// Kept for callers; the game has no control schemes, so nothing is filtered by these.
    const std::optional<BindingDescription>& bindingMask() const { return mask; }
    void SetBindingMask(std::optional<BindingDescription> value) { mask = std::move(value); }
    const std::optional<std::vector<int>>& devices() const { return deviceIds; }
    void SetDevices(std::optional<std::vector<int>> value) { deviceIds = std::move(value); }
    std::vector<std::string> controlSchemes() const { return {}; }

    bool Contains(const Action& action) const { return actionAsset->Contains(action); }
    /// Every action of both maps, "Player" first.
    std::vector<Action*> actions() const;
    /// Every binding of both maps, in the order of the description.
    std::vector<BindingDescription> bindings() const;
    /// "Map/Action", or an action's name or id.
    Action* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const;
    /// The first binding whose non-empty name, id, path and action fields all equal the mask's: returns its
    /// index among its map's bindings and sets `action` to its action, or returns -1 and sets null.
    int FindBinding(const BindingDescription& bindingMask, Action*& action) const;

private:
    struct Hook {
        Action* action;
        int started;
        int performed;
        int cancelled;
    };
    template <typename Receiver> struct Registration {
        Receiver* instance;
        std::vector<Hook> hooks;
    };

    static Hook HookAll(Action& action, const ActionSignal::Handler& handler);
    static void Unhook(const std::vector<Hook>& hooks);
    template <typename Receiver>
    static bool IsRegistered(const std::vector<Registration<Receiver>>& registrations,
                             const Receiver* instance);
    template <typename Receiver>
    static void Remove(std::vector<Registration<Receiver>>& registrations, const Receiver* instance);
    template <typename Receiver> static void RemoveAll(std::vector<Registration<Receiver>>& registrations);

    std::unique_ptr<ActionAsset> actionAsset;
    std::optional<BindingDescription> mask;
    std::optional<std::vector<int>> deviceIds;
    std::vector<Registration<IPlayerActions>> playerCallbackInterfaces;
    std::vector<Registration<IUIActions>> uiCallbackInterfaces;
    bool disposed = false;

public:
    // Declared after the asset, which they look into when built.
    PlayerActions Player;
    UIActions UI;
};

} // namespace ff
