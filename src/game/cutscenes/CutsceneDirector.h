#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"

#include <string>

namespace ff {

/// The one implementation of a cutscene director, shared by the level's and the end game's: both keep their
/// own fields under the same names and call these steps on themselves. `D` has the director's fields and
/// `Dialogue()`, the box it drives.
template <typename D> class CutsceneDirector {
public:
    static constexpr const char* NoTimeline = "No cutscene assigned to TimelineManager!";
    static constexpr const char* NoDialogue = "No DialogueController found in the scene!";

    /// Hooks the skip button's pointer-down and pointer-up to the director's own hold steps.
    static void HookSkipButton(D& director, const std::string& typeName) {
        Button* button = director.skipButton.Get();
        if (!button) return;
        Object& holder = button->GetObject();
        auto* relay = holder.template Get<EventTrigger>();
        if (!relay) relay = &holder.template Add<EventTrigger>();
        relay->pointerDown.push_back({&director.GetObject(), typeName + ".StartHolding", ""});
        relay->pointerUp.push_back({&director.GetObject(), typeName + ".StopHolding", ""});
    }

    /// The player whose control a cutscene takes: the live one now, since respawning makes a new one.
    static void FindPlayer(D& director) {
        Player* player = nullptr;
        if (PlayerManager* manager = PlayerManager::instance().Get()) player = manager->LivingPlayer();
        if (!player) player = director.GetWorld().template FindByType<Player>();
        director.playerScript = player;
        director.rb = player ? player->GetObject().template Get<Body>() : nullptr;
    }

    /// Start-up: the player there is then, with warnings for what is missing; false when there is none.
    static bool FindPlayerAtStart(D& director) {
        FindPlayer(director);
        if (!director.playerScript) {
            log::Warning("No Player script found in the scene!");
            return false;
        }
        if (!director.rb) log::Warning("No 2D rigid body found on the player!");
        return true;
    }

    /// Activates the object and whatever above it is inactive, so that it shows and its routines run.
    static void Show(Object& object) {
        for (Object* at = &object; at && !object.ActiveInHierarchy(); at = at->Parent())
            if (!at->ActiveSelf()) at->SetActive(true);
    }

    /// A cutscene's start: the live player frozen, the timer held, the dialogue box (found even while
    /// inactive) shown and started before the timeline plays.
    static void Play(D& director) {
        if (!director.goatCutscenes) {
            log::Warning("{}", NoTimeline);
            return;
        }
        FindPlayer(director);
        Freeze(director, false);
        HoldTimer(false);
        if (!director.Dialogue()) director.FindDialogue();
        if (auto* box = director.Dialogue()) {
            Show(box->GetObject());
            box->PlayDialogue();
        }
        PlayTimeline(director);
    }

    /// Control back, timer on, end-of-scene objects on; running it twice changes nothing.
    static void Resume(D& director) {
        if (!director.playerScript || !director.rb) FindPlayer(director);
        Freeze(director, true);
        HoldTimer(true);
        ActivateEndSceneObjects(director);
    }

    static bool Freeze(D& director, bool enablePlayer) {
        if (!director.playerScript || !director.rb) return false;
        director.rb->SetVelocity({0, 0});
        director.playerScript->SetEnabled(enablePlayer);
        if (!enablePlayer) StandStill(*director.playerScript);
        return true;
    }

    /// A disabled player no longer drives its clips; left as they were, it would run on the spot.
    static void StandStill(Player& player) {
        Animator* look = player.GetObject().template GetInChildren<Animator>();
        if (!look) return;
        look->SetBool("isMoving", false);
        look->SetBool("isGliding", false); // caught in a glide, it would hold its leaf open all through
        look->SetFloat("xVelocity", 0);
        look->SetFloat("yVelocity", 0);
    }

    static void HoldTimer(bool running) {
        if (GameManager* manager = GameManager::instance().Get()) manager->startTime = running;
    }

    /// Plays the timeline, hearing its stop from the first play on. One hearing serves every play: giving
    /// control back twice changes nothing, so a hearing added at each play would only pile up.
    static bool PlayTimeline(D& director) {
        TimelinePlayer* timeline = director.goatCutscenes.Get();
        if (!timeline) return false;
        timeline->Play();
        if (director.heardTimeline.Get() == timeline) return true;
        director.heardTimeline = timeline;
        Ref<D> self(&director);
        timeline->stopped.push_back([self](TimelinePlayer& stopped) {
            if (self) self->ResumePlayerControl(stopped);
        });
        return true;
    }

    static void ActivateEndSceneObjects(D& director) {
        for (auto& entry : director.endSceneObjects)
            if (Object* object = entry.Get()) object->SetActive(true);
    }

    static void ShowFill(D& director, float amount) {
        if (Image* image = director.skipProgressImage.Get()) image->SetFillAmount(amount);
    }

    static void StartHolding(D& director) {
        TimelinePlayer* timeline = director.goatCutscenes.Get();
        if (!timeline || !timeline->IsPlaying()) return;
        director.holdTimer = 0;
        director.isHolding = true;
    }

    /// The per-frame hold: game time, so a pause holds it too.
    static void UpdateHold(D& director, float dt) {
        if (!director.isHolding) return; // the ring is emptied when a hold ends, and stays so
        director.holdTimer += dt;
        ShowFill(director, director.holdTimer / director.holdDuration);
        if (director.holdTimer < director.holdDuration) return;
        director.isHolding = false;
        director.holdTimer = 0;
        ShowFill(director, 0);
        director.SkipCutscene();
    }
};

} // namespace ff
