/*
 * Ties component types to string names in a global registry and equips a world with its systems
 * and scene list. SetUpWorld is the way in: it calls RegisterComponents, whose work is done on the
 * first call only, then adds the systems in a fixed order. YAML files supply the physics layers,
 * the atlas names and the scenes. The registry is shared between worlds, while the systems and the
 * scene list go to the one world passed in.
 */
#include "game/components.h"

#include "engine/animation/animation_system.h"
#include "engine/animation/tween.h"
#include "engine/audio/world_audio.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/display.h"
#include "engine/graphics/level_map.h"
#include "engine/graphics/light_2d.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/puppet.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/shadow_caster_2d.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_atlas.h"
#include "engine/graphics/terrain.h"
#include "engine/input/world_input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/loader.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/camera/CameraManager.h"
#include "game/checkpoints/Checkpoint.h"
#include "game/checkpoints/EndPoint.h"
#include "game/checkpoints/RespawnManager.h"
#include "game/checkpoints/StartPoint.h"
#include "game/common/AreaEvents.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/GoatManager.h"
#include "game/core/LevelManager.h"
#include "game/core/NewAchievements.h"
#include "game/core/PlayerManager.h"
#include "game/core/PuzzleManager.h"
#include "game/core/SoundEffectPlayer.h"
#include "game/core/StarManager.h"
#include "game/cutscenes/CutsceneEnter.h"
#include "game/cutscenes/DialogueController.h"
#include "game/cutscenes/DialogueEndGameControler.h"
#include "game/cutscenes/EndGameCutscene.h"
#include "game/cutscenes/Stop_Background_Music.h"
#include "game/cutscenes/TimeLineEndGame.h"
#include "game/cutscenes/TimelineManager.h"
#include "game/cutscenes/TobbleCutscene.h"
#include "game/effects/InteractableWater.h"
#include "game/effects/WaterTriggerHandler.h"
#include "game/enemies/ArcBullet.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/Bullet_Bomb.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAudio.h"
#include "game/enemies/Enemy_Bat.h"
#include "game/enemies/Enemy_BlueBird.h"
#include "game/enemies/Enemy_BombBird.h"
#include "game/enemies/Enemy_DiveBird.h"
#include "game/enemies/Enemy_FireThrower.h"
#include "game/enemies/Enemy_FlyBird.h"
#include "game/enemies/Enemy_Jumper.h"
#include "game/enemies/Enemy_Mushroom.h"
#include "game/enemies/Enemy_Plant.h"
#include "game/enemies/Enemy_PlantShooter.h"
#include "game/enemies/Enemy_Raptor.h"
#include "game/enemies/Enemy_Rino.h"
#include "game/enemies/Enemy_Snort.h"
#include "game/enemies/Enemy_Spike.h"
#include "game/enemies/Enemy_Trunk.h"
#include "game/enemies/Enemy_bee.h"
#include "game/enemies/KillEnemy.h"
#include "game/enemies/Trap_ArrowLauncherDown.h"
#include "game/environment/Breakable.h"
#include "game/environment/CastlePlatform.h"
#include "game/environment/Clouds.h"
#include "game/environment/Destroy_Animation.h"
#include "game/environment/Destructible.h"
#include "game/environment/FallingGround.h"
#include "game/environment/FallingGroundTopCollider.h"
#include "game/environment/FallingPlatform.h"
#include "game/environment/FanSFX.h"
#include "game/environment/ForceMoveRight.h"
#include "game/environment/GrassExternalVelocityTrigger.h"
#include "game/environment/GrassVelocityController.h"
#include "game/environment/KillZone.h"
#include "game/environment/LavaUpDownPlatform.h"
#include "game/environment/Lightning.h"
#include "game/environment/MoveBetweenPoints.h"
#include "game/environment/MovingPlatform.h"
#include "game/environment/ParllaxBackground.h"
#include "game/environment/PlantInteraction.h"
#include "game/environment/PlatfromCollisionHandler.h"
#include "game/environment/RotateLight.h"
#include "game/environment/ShadowCasterOptimizer.h"
#include "game/environment/Sway.h"
#include "game/environment/Transporter.h"
#include "game/environment/TurtleTalk.h"
#include "game/environment/UpDownPlatform.h"
#include "game/environment/WindSound.h"
#include "game/environment/WindZonePlayer.h"
#include "game/pickups/Enemy_DropController.h"
#include "game/pickups/Fruit_Droped_ByPlayer.h"
#include "game/pickups/Fruit_DroppedByEnemy.h"
#include "game/pickups/Fruit_Item.h"
#include "game/pickups/Fruit_Manager.h"
#include "game/pickups/GenericDropController.h"
#include "game/pickups/HealthBox.h"
#include "game/pickups/HealthPickUp.h"
#include "game/pickups/Health_DropController.h"
#include "game/pickups/Helath_DroppedByBox.h"
#include "game/pickups/InvincibilityPowerUp.h"
#include "game/player/Damage.h"
#include "game/player/ForceMouseTouchInput.h"
#include "game/player/JeepEnter.h"
#include "game/player/JeepExit.h"
#include "game/player/Player.h"
#include "game/player/PlayerInputHandler.h"
#include "game/player/SpeedBoost.h"
#include "game/spawners/HazardSpawner.h"
#include "game/spawners/ObjectPool.h"
#include "game/spawners/SpawnParticles.h"
#include "game/spawners/Spawner.h"
#include "game/spawners/TimeSpawner.h"
#include "game/spawners/TriggerSpawner.h"
#include "game/spawners/WoodSpawner.h"
#include "game/traps/Dead_Zone.h"
#include "game/traps/DestroyZone.h"
#include "game/traps/Enemy_Fin.h"
#include "game/traps/FallingBrick.h"
#include "game/traps/FireBlast.h"
#include "game/traps/FireBlastSpawner.h"
#include "game/traps/FlickerControl.h"
#include "game/traps/LavaLamp.h"
#include "game/traps/Trap.h"
#include "game/traps/Trap_Boulder.h"
#include "game/traps/Trap_EggSplat.h"
#include "game/traps/Trap_Fire.h"
#include "game/traps/Trap_Fire_Switcher.h"
#include "game/traps/Trap_GreenFireBall.h"
#include "game/traps/Trap_Long_Fire_Switcher.h"
#include "game/traps/Trap_SpikeDoor.h"
#include "game/traps/Trap_SpikeDoorSwitch.h"
// The traps that their clips drive.
#include "game/traps/PlantEater.h"
#include "game/traps/Trap_Axe.h"
#include "game/traps/Trap_GiantBlade.h"
#include "game/traps/Trap_LargeSingleSpike.h"
#include "game/traps/Trap_Platfrom_Spikes.h"
#include "game/traps/Trap_SpikeHammer.h"
#include "game/traps/Trap_Spiked_Ball.h"
#include "game/traps/Trap_Trampoline.h"
#include "game/traps/Trap_spikeDoorUpDownPlatform.h"
// The hazards that travel a path of points.
#include "game/traps/Trap_CastleBlast.h"
#include "game/traps/Trap_Saw.h"
#include "game/traps/Trap_Saw_Extended.h"
#include "game/traps/Trap_Saw_Square.h"
#include "game/traps/Trap_WaterBlastBullet.h"
#include "game/traps/Trap_WaterSpinner.h"
#include "game/ui/AchievementsBoard.h"
#include "game/ui/BankCounter.h"
#include "game/ui/CameraSlider.h"
#include "game/ui/CrunchButton_UI.h"
#include "game/ui/FadeController.h"
#include "game/ui/GoatsBoard.h"
#include "game/ui/InGame_UI.h"
#include "game/ui/Joystick.h"
#include "game/ui/JoystickSensitivitySettings.h"
#include "game/ui/JumpButton_UI.h"
#include "game/ui/LevelButton.h"
#include "game/ui/MainMenu_Background.h"
#include "game/ui/MainMenu_UI.h"
#include "game/ui/ResolutionInitializer.h"
#include "game/ui/ResolutionToggle.h"
#include "game/ui/SkinPreview.h"
#include "game/ui/SkinSelection_UI.h"
#include "game/ui/ThankYouNoteUI.h"
#include "game/ui/TipToggleButton.h"
#include "game/ui/UIRaycastDebugger.h"
#include "game/ui/VolumeController_UI.h"
#include "game/upgrades/UpGradeMenu.h"
#include "game/upgrades/UpgradeUnlock.h"
#include "game/upgrades/Upgrades.h"

namespace ff {

// Later calls return at once, so the set-up of a second world can call this again without entering
// the names twice. A new component takes two edits: its header among the includes, so that the
// type is known here, and a Register line below. The compiler checks the type in that line but not
// the string beside it, so a slip in the string still builds.
void RegisterComponents() {
    static bool done = false;
    if (done) return;
    // Set before the registrations rather than after them, so a call made from within one of them
    // would return instead of starting over. It also means that a registration that throws is not
    // taken up again by a later call.
    done = true;
    // Taken by reference: plain auto would ask for a copy of the registry, and names entered in a
    // copy would be lost on return.
    auto& r = TypeRegistry::Global();
    // Engine
    r.Register<Body>("Body");
    // Five collider types follow, each under its own name. Collider, the general type that
    // PlayerOf takes, is not among these entries.
    r.Register<BoxCollider>("BoxCollider");
    r.Register<CircleCollider>("CircleCollider");
    r.Register<PolygonCollider>("PolygonCollider");
    r.Register<EdgeCollider>("EdgeCollider");
    r.Register<OutlineCollider>("OutlineCollider");
    r.Register<Hinge>("Hinge");
    // TravelFadeCycle fades by writing colour.a on components of this type, and FadeChildrenToo
    // gathers the children by it. A child drawn by a MeshRenderer alone therefore keeps its
    // opacity through the fade.
    r.Register<Sprite>("Sprite");
    r.Register<Puppet>("Puppet");
    // KillLine searches for this type and reads the origin height of what it finds. A level whose
    // ground is made only of other components has no kill line, even if it has colliders to stand
    // on.
    r.Register<Terrain>("Terrain");
    // No include above bears this type's name, so its declaration arrives through another header.
    // The same goes for VirtualCamera, ImpulseSource, Animator, TimelinePlayer and CanvasGroup
    // below; search for the class rather than for a file.
    r.Register<BackdropLayer>("BackdropLayer");
    r.Register<MeshFilter>("MeshFilter");
    r.Register<MeshRenderer>("MeshRenderer");
    r.Register<VirtualCamera>("VirtualCamera");
    r.Register<ImpulseSource>("ImpulseSource");
    r.Register<Animator>("Animator");
    r.Register<TimelinePlayer>("TimelinePlayer");
    // A component in spite of its name; the system that SetUpWorld adds is ParticleWorld. Systems
    // are added there by type and have no entry in this list.
    r.Register<ParticleSystem>("ParticleSystem");
    r.Register<Light2D>("Light2D");
    r.Register<ShadowCaster2D>("ShadowCaster2D");
    r.Register<PointerInput>("PointerInput");
    r.Register<UiRect>("UiRect");
    r.Register<Canvas>("Canvas");
    r.Register<CanvasGroup>("CanvasGroup");
    r.Register<Image>("Image");
    r.Register<Text>("Text");
    r.Register<Button>("Button");
    r.Register<Slider>("Slider");
    r.Register<ScrollView>("ScrollView");
    r.Register<EventTrigger>("EventTrigger");
    // Game
    r.Register<GameManager>("GameManager");
    // ShakeSeries reaches this manager through PlayerManager::instance(). While there is none, the
    // shakes are skipped but the waits still run, so three shakes 0.2 seconds apart take about 0.6
    // seconds either way.
    r.Register<PlayerManager>("PlayerManager");
    r.Register<AudioManager>("AudioManager");
    r.Register<SoundEffectPlayer>("SoundEffectPlayer");
    r.Register<Play_SFX>("Play_SFX");
    r.Register<Play_SFXGeneric>("Play_SFXGeneric");
    // PlayerOf looks for this component on the object that owns the collider. A collider placed on
    // a child object without a Player of its own is not recognised as the player's.
    r.Register<Player>("Player");
    r.Register<SpeedBoost>("SpeedBoost");
    r.Register<JeepEnter>("JeepEnter");
    r.Register<JeepExit>("JeepExit");
    r.Register<PlayerInputHandler>("PlayerInputHandler");
    r.Register<ForceMouseTouchInput>("ForceMouseTouchInput");
    r.Register<StartPoint>("StartPoint");
    r.Register<Checkpoint>("Checkpoint");
    r.Register<EndPoint>("EndPoint");
    r.Register<RespawnManager>("RespawnManager");
    r.Register<StarManager>("StarManager");
    r.Register<GoatManager>("GoatManager");
    r.Register<PuzzleManager>("PuzzleManager");
    r.Register<NewAchievements>("NewAchievements");
    r.Register<LevelManager>("LevelManager");
    r.Register<LevelButton>("LevelButton");
    r.Register<GoatsBoard>("GoatsBoard");
    r.Register<AchievementsBoard>("AchievementsBoard");
    r.Register<InGame_UI>("InGame_UI");
    r.Register<Joystick>("Joystick");
    r.Register<JumpButton_UI>("JumpButton_UI");
    r.Register<SkinPreview>("SkinPreview");
    r.Register<SkinSelection_UI>("SkinSelection_UI");
    r.Register<Upgrades>("Upgrades");
    r.Register<UpgradeUnlock>("UpgradeUnlock");
    r.Register<UpGradeMenu>("UpGradeMenu");
    r.Register<CrunchButton_UI>("CrunchButton_UI");
    r.Register<CameraManager>("CameraManager");
    r.Register<Sway>("Sway");
    r.Register<RotateLight>("RotateLight");
    r.Register<ShadowCasterOptimizer>("ShadowCasterOptimizer");
    r.Register<FlickerControl>("FlickerControl");
    r.Register<AreaEvents>("AreaEvents");
    r.Register<Fruit_Item>("Fruit_Item");
    r.Register<Fruit_Droped_ByPlayer>("Fruit_Droped_ByPlayer");
    r.Register<Fruit_DroppedByEnemy>("Fruit_DroppedByEnemy");
    r.Register<Enemy_DropController>("Enemy_DropController");
    r.Register<Fruit_Manager>("Fruit_Manager");
    r.Register<HealthPickUp>("HealthPickUp");
    // The string repeats the class name letter for letter, as it does for ParllaxBackground,
    // PlatfromCollisionHandler and Trap_Platfrom_Spikes. Keep the spelling in step with any data
    // that uses the name: renaming the class does not change the string, and changing the string
    // does not change the data.
    r.Register<Helath_DroppedByBox>("Helath_DroppedByBox");
    r.Register<HealthBox>("HealthBox");
    r.Register<Breakable>("Breakable");
    r.Register<Clouds>("Clouds");
    r.Register<Destroy_Animation>("Destroy_Animation");
    r.Register<Destructible>("Destructible");
    r.Register<GrassExternalVelocityTrigger>("GrassExternalVelocityTrigger");
    r.Register<GrassVelocityController>("GrassVelocityController");
    r.Register<Lightning>("Lightning");
    r.Register<ParllaxBackground>("ParllaxBackground");
    r.Register<PlantInteraction>("PlantInteraction");
    r.Register<TurtleTalk>("TurtleTalk");
    r.Register<FanSFX>("FanSFX");
    r.Register<WindSound>("WindSound");
    r.Register<WindZonePlayer>("WindZonePlayer");
    r.Register<ForceMoveRight>("ForceMoveRight");
    r.Register<Transporter>("Transporter");
    r.Register<KillZone>("KillZone");
    r.Register<ObjectPool>("ObjectPool");
    r.Register<TimeSpawner>("TimeSpawner");
    r.Register<Spawner>("Spawner");
    r.Register<TriggerSpawner>("TriggerSpawner");
    r.Register<HazardSpawner>("HazardSpawner");
    r.Register<WoodSpawner>("WoodSpawner");
    r.Register<SpawnParticles>("SpawnParticles");
    r.Register<MovingPlatform>("MovingPlatform");
    r.Register<UpDownPlatform>("UpDownPlatform");
    r.Register<LavaUpDownPlatform>("LavaUpDownPlatform");
    r.Register<MoveBetweenPoints>("MoveBetweenPoints");
    r.Register<CastlePlatform>("CastlePlatform");
    r.Register<FallingPlatform>("FallingPlatform");
    r.Register<FallingGround>("FallingGround");
    r.Register<FallingGroundTopCollider>("FallingGroundTopCollider");
    r.Register<PlatfromCollisionHandler>("PlatfromCollisionHandler");
    r.Register<InteractableWater>("InteractableWater");
    r.Register<WaterTriggerHandler>("WaterTriggerHandler");
    r.Register<Health_DropController>("Health_DropController");
    r.Register<GenericDropController>("GenericDropController");
    r.Register<Damage>("Damage");
    // This entry covers Enemy alone. The types that share its prefix are not derived from it by
    // name, so a new kind needs a Register line of its own.
    r.Register<Enemy>("Enemy");
    r.Register<Enemy_Snort>("Enemy_Snort");
    r.Register<Enemy_Jumper>("Enemy_Jumper");
    r.Register<Enemy_Mushroom>("Enemy_Mushroom");
    r.Register<Enemy_Spike>("Enemy_Spike");
    r.Register<Enemy_Raptor>("Enemy_Raptor");
    r.Register<Enemy_Rino>("Enemy_Rino");
    r.Register<EnemyAudio>("EnemyAudio");
    r.Register<KillEnemy>("KillEnemy");
    r.Register<Enemy_BlueBird>("Enemy_BlueBird");
    r.Register<Enemy_BombBird>("Enemy_BombBird");
    r.Register<Enemy_DiveBird>("Enemy_DiveBird");
    r.Register<Enemy_Bat>("Enemy_Bat");
    r.Register<Enemy_FlyBird>("Enemy_FlyBird");
    // The small b is part of the class name and the string keeps it, unlike the capital in
    // Enemy_Bat. Trap_spikeDoorUpDownPlatform further down has a small s in the same way.
    r.Register<Enemy_bee>("Enemy_bee");
    // A template handed to FireBullet must carry this component on the object that Instantiate
    // returns. If it does not, ShotOf logs an error, removes the object and the shooter gets null.
    r.Register<Bullet>("Bullet");
    // LobArcBullet asks for this type instead, so the two kinds of template cannot be swapped: one
    // that carries only a Bullet makes no arc shot.
    r.Register<ArcBullet>("ArcBullet");
    r.Register<Bullet_Bomb>("Bullet_Bomb");
    r.Register<Enemy_Plant>("Enemy_Plant");
    r.Register<Enemy_PlantShooter>("Enemy_PlantShooter");
    r.Register<Enemy_FireThrower>("Enemy_FireThrower");
    r.Register<Enemy_Trunk>("Enemy_Trunk");
    r.Register<Trap_ArrowLauncherDown>("Trap_ArrowLauncherDown");
    r.Register<InvincibilityPowerUp>("InvincibilityPowerUp");
    r.Register<Dead_Zone>("Dead_Zone");
    r.Register<Trap>("Trap");
    r.Register<Trap_Fire>("Trap_Fire");
    r.Register<Trap_SpikeDoor>("Trap_SpikeDoor");
    r.Register<Trap_Fire_Switcher>("Trap_Fire_Switcher");
    r.Register<Trap_Long_Fire_Switcher>("Trap_Long_Fire_Switcher");
    r.Register<Trap_SpikeDoorSwitch>("Trap_SpikeDoorSwitch");
    r.Register<Trap_GiantBlade>("Trap_GiantBlade");
    r.Register<Trap_LargeSingleSpike>("Trap_LargeSingleSpike");
    r.Register<Trap_Platfrom_Spikes>("Trap_Platfrom_Spikes");
    r.Register<Trap_SpikeHammer>("Trap_SpikeHammer");
    r.Register<Trap_Axe>("Trap_Axe");
    r.Register<Trap_Saw>("Trap_Saw");
    r.Register<Trap_Saw_Extended>("Trap_Saw_Extended");
    r.Register<Trap_Saw_Square>("Trap_Saw_Square");
    r.Register<Trap_CastleBlast>("Trap_CastleBlast");
    r.Register<Trap_WaterSpinner>("Trap_WaterSpinner");
    r.Register<Trap_WaterBlastBullet>("Trap_WaterBlastBullet");
    r.Register<PlantEater>("PlantEater");
    r.Register<FallingBrick>("FallingBrick");
    r.Register<FireBlast>("FireBlast");
    r.Register<FireBlastSpawner>("FireBlastSpawner");
    r.Register<Trap_EggSplat>("Trap_EggSplat");
    r.Register<Trap_Trampoline>("Trap_Trampoline");
    r.Register<Enemy_Fin>("Enemy_Fin");
    r.Register<Trap_spikeDoorUpDownPlatform>("Trap_spikeDoorUpDownPlatform");
    r.Register<Trap_Boulder>("Trap_Boulder");
    r.Register<DestroyZone>("DestroyZone");
    r.Register<Trap_GreenFireBall>("Trap_GreenFireBall");
    r.Register<LavaLamp>("LavaLamp");
    r.Register<Trap_Spiked_Ball>("Trap_Spiked_Ball");
    r.Register<BankCounter>("BankCounter");
    r.Register<CameraSlider>("CameraSlider");
    r.Register<FadeController>("FadeController");
    r.Register<JoystickSensitivitySettings>("JoystickSensitivitySettings");
    r.Register<MainMenu_Background>("MainMenu_Background");
    r.Register<MainMenu_UI>("MainMenu_UI");
    r.Register<ResolutionInitializer>("ResolutionInitializer");
    r.Register<ResolutionToggle>("ResolutionToggle");
    r.Register<ThankYouNoteUI>("ThankYouNoteUI");
    r.Register<TipToggleButton>("TipToggleButton");
    r.Register<UIRaycastDebugger>("UIRaycastDebugger");
    r.Register<VolumeController_UI>("VolumeController_UI");
    // Declared in a header of another name, like Play_SFX and Play_SFXGeneric above.
    r.Register<ScrollRectScroller>("ScrollRectScroller");
    // Cutscenes and dialogue
    r.Register<TimelineManager>("TimelineManager");
    r.Register<TimeLineEndGame>("TimeLineEndGame");
    r.Register<DialogueController>("DialogueController");
    r.Register<DialogueEndGameControler>("DialogueEndGameControler");
    r.Register<CutsceneEnter>("CutsceneEnter");
    r.Register<EndGameCutscene>("EndGameCutscene");
    r.Register<TobbleCutscene>("TobbleCutscene");
    r.Register<Stop_Background_Music>("Stop_Background_Music");
    // Stands behind the same flag as the lines above, so this function calls it once however many
    // worlds are set up. Coming last, it runs when the component names are already in the
    // registry.
    RegisterLevelSections();
}

// Call it once for each world: nothing here tests whether the world already has its systems, and a
// second call would go through all the additions again. The files are read while the systems are
// being added, so an exception from a bad entry leaves the world with only part of its systems and
// without its scene list.
void SetUpWorld(World& world) {
    RegisterComponents();
    // AnyWithin finds this system by its type. In a world without it, range checks answer false
    // without any report, and the sounds and shakes they gate stay silent.
    auto& physics = world.AddSystem<PhysicsWorld>(world);
    // The layers are loaded as soon as the physics system exists, before another system is added.
    // The file name is passed a second time beside the parsed content and has to be changed in
    // both places.
    physics.LoadLayers(loader::LoadYaml(world, "physics.yaml"), "physics.yaml");
    auto& atlas = world.AddSystem<SpriteAtlas>();
    // Holds its own copies of the names, so it does not depend on the YAML document, which is gone
    // once the loop is over.
    std::vector<std::string> atlases;
    // The file is a plain list of names, and their order is kept. An entry that is itself a list
    // or a map cannot be converted to a string and makes the conversion throw, before an atlas is
    // loaded.
    for (auto name : loader::LoadYaml(world, "atlas/atlases.yaml")) atlases.push_back(name.as<std::string>());
    // Called once with the whole list after the loop, not once for each name.
    atlas.Load(world, atlases);
    // From here on the place of a line matters. The notes beside PointerRouter and TweenSystem tie
    // them to neighbours: the router follows the reading of the devices, and tweens come before
    // animators. Choose the place of a new system by what it must see finished in the same frame.
    world.AddSystem<WorldInput>();
    world.AddSystem<UiSystem>(world);
    world.AddSystem<PointerRouter>(world); // hands out presses right after the devices were read
    world.AddSystem<SceneRenderer>(world);
    world.AddSystem<Lighting>();
    world.AddSystem<TweenSystem>(world); // after routines, before animators
    // Kept after TweenSystem; swapping the two lines would break the order noted there.
    world.AddSystem<AnimationSystem>();
    world.AddSystem<ParticleWorld>();
    world.AddSystem<CameraRig>();
    world.AddSystem<Display>();
    // Given the world's assets, where several systems above are given the world itself.
    world.AddSystem<WorldAudio>(world.Assets());
    std::vector<SceneEntry> scenes;
    // The indexed node is a value that shares ownership of the parsed document, so the loop can go
    // on after the temporary returned by LoadYaml is gone. Each entry needs both a name and a
    // file: if either is absent the conversion to a string throws, and SetSceneList is not
    // reached. Entries keep the order they have in the file.
    for (auto scene : loader::LoadYaml(world, "campaign.yaml")["scenes"])
        scenes.push_back({scene["name"].as<std::string>(), scene["file"].as<std::string>()});
    // The list is moved into the call, so scenes must not be read after this line. A line that
    // needs the entries belongs above it.
    world.SetSceneList(std::move(scenes));
}

} // namespace ff
