#include "game/camera/CameraManager.h"

#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/core/PlayerManager.h"

namespace ff {

void CameraManager::Start() { virtualCamera->GetObject().SetActive(false); }

void CameraManager::Update(float /*dt*/) {
    // Follow whichever player object is alive now: each respawn makes a new one.
    if (Object* player = PlayerManager::instance()->currentPlayer.Get()) virtualCamera->follow = player;
}

void CameraManager::OnAreaEntered(Collider& other) {
    if (other.GetObject().tag != "Player") return;
    virtualCamera->follow = &other.GetObject();
    virtualCamera->GetObject().SetActive(true);
}

void CameraManager::OnAreaExited(Collider& other) {
    if (other.GetObject().tag == "Player") virtualCamera->GetObject().SetActive(false);
}

} // namespace ff
