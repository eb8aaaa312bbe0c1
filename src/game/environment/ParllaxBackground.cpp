/*
 * Scrolls background layers by the camera's movement since the last frame and wraps them by whole
 * picture widths. Start records the first camera position, so the first Update sees only real
 * movement; without a camera nothing moves.
 */
#include "game/environment/ParllaxBackground.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_atlas.h"
#include "engine/graphics/terrain.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <cmath>

namespace ff {

void ParllaxBackground::Start() {
    mainCamera = GetWorld().FindSystem<CameraRig>();
    if (mainCamera) previousCameraPosition = mainCamera->Centre();
}

float ParllaxBackground::LayerWidth(const Object& background) {
    if (const BackdropLayer* backdrop = background.Get<BackdropLayer>()) return backdrop->Period();
    const Sprite* sprite = background.Get<Sprite>();
    const SpriteFrame* frame = sprite ? sprite->Frame() : nullptr;
    if (!frame) return 0;
    const Affine& m = background.WorldMatrix();
    // The matrix terms bring in the object's scale: a frame 10 units wide at scale 2 gives 20.
    return frame->size.x * std::hypot(m.a, m.b);
}

void ParllaxBackground::Update(float /*dt*/) {
    if (!mainCamera) return;
    Vec2 cam = mainCamera->Centre();
    Vec2 moved = cam - previousCameraPosition;
    for (ParallaxLayer& layer : layers) {
        Object* background = layer.background.Get();
        if (!background) continue;
        background->SetPosition(background->Position() + moved * layer.parallaxSpeed);
        float width = LayerWidth(*background);
        // A layer without a backdrop or a sprite frame still follows the camera but cannot wrap.
        if (width <= 0) continue;
        float behind = cam.x - background->Position().x;
        // With a width of 20, a camera 21 ahead moves the layer on by 20 and leaves it 1 behind.
        // At most one width is made up per frame.
        if (behind >= width)
            background->SetPosition(background->Position() + Vec2(width, 0));
        else if (behind <= -width)
            background->SetPosition(background->Position() - Vec2(width, 0));
    }
    previousCameraPosition = cam;
}

} // namespace ff
