/*
 * Switches a zone's camera object on when a player enters and off when the player leaves. Start
 * and each player entry look the virtual camera up again and give it the stored zoom, so a zoom
 * changed between visits shows at the next entry. An entry also points the camera at the current
 * player.
 */
#include "game/camera/CameraManager.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/PlayerManager.h"
#include "game/player/Player.h"

namespace ff {

float CameraManager::StoredZoom() const {
    // With the default of 10, a stored 0.5 or 31 gives 10, while 1 and 30 themselves pass; a NaN
    // fails the comparisons and gives the default too.
    float stored = GetWorld().GetStore().GetFloat(ZoomKey, defaultOrthoSize);
    // A zoom no slider could have set (a damaged or hand-edited record) would lose the player in the level.
    return stored >= MinStoredZoom && stored <= MaxStoredZoom ? stored : defaultOrthoSize;
}

void CameraManager::Start() {
    myCamera->SetActive(true);
    CM = myCamera->GetInChildren<VirtualCamera>();
    if (!CM) {
        log::Error("Virtual Camera not found!");
        return;
    }
    CM->lensSize = StoredZoom();
    myCamera->SetActive(false);
}

void CameraManager::OnAreaEntered(Collider& other) {
    if (!other.GetObject().Get<Player>()) return;
    myCamera->SetActive(true);
    CM = myCamera->GetInChildren<VirtualCamera>();
    if (!CM) {
        log::Error("Virtual Camera not found when activating!");
        return;
    }
    CM->follow = PlayerManager::instance()->currentPlayer;
    CM->lensSize = StoredZoom();
    log::Info("Camera activated and orthographic size set to: {}", CM->lensSize);
}

void CameraManager::OnAreaExited(Collider& other) {
    if (other.GetObject().Get<Player>()) myCamera->SetActive(false);
}

} // namespace ff
