#pragma once

namespace ff {

/// Fixed indices of the effect table that the game's own code plays.
namespace Sfx {
inline constexpr int Confirm = 0;
inline constexpr int Refusal = 1;
inline constexpr int Jump = 2;
inline constexpr int ButtonClick3 = 3;
inline constexpr int Bite = 4;
inline constexpr int PlayerRemoved = 4;
inline constexpr int Land = 5;
inline constexpr int Hurt = 6;
inline constexpr int PoundLanding = 7;
inline constexpr int JeepGlide = 9;
inline constexpr int FanLoop = 10;
inline constexpr int WindLoop = 39;
inline constexpr int Teleport = 2;
inline constexpr int Checkpoint = 13;
inline constexpr int EnemyHit = 30;
inline constexpr int DestructibleBroken = 36;
inline constexpr int FruitTouch = 40;
inline constexpr int Invincibility = 42;
inline constexpr int FloorSwitch = 43;
inline constexpr int FossilBite = 65;
inline constexpr int LavaBase = 70;
inline constexpr int HeartArrive = 71;
inline constexpr int CountdownTick = 72;
inline constexpr int FallingGround = 77;
inline constexpr int ButtonClick1 = 98;
inline constexpr int ButtonClick2 = 99;
inline constexpr int TipToggle = 123;
inline constexpr int FruitArrive = 124;
// Bouncers and thrown hazards
inline constexpr int Bounce = 11;
inline constexpr int EggBreak = 58;
inline constexpr int BrickBreak = 129;
inline constexpr int FireBlastFlare = 172;
inline constexpr int FinChirp = 173;
// Rolling and swinging hazards
inline constexpr int BoulderLanded = 61;
inline constexpr int GreenFireBall = 83;
inline constexpr int BoulderRoll = 168;
inline constexpr int BoulderCrumble = 169;
inline constexpr int LavaGloop = 170;
inline constexpr int ChainClank = 171;
// Flying enemies
inline constexpr int DiveBirdExplosion = 118;
inline constexpr int DiveBirdShriek = 188;
inline constexpr int BatScreech = 189;
inline constexpr int FlyBirdTrill = 190;
inline constexpr int BeeBuzz = 191;
// Shooters and their projectiles
inline constexpr int PlantAttack = 64;
inline constexpr int ArrowFire = 147;
inline constexpr int PodBurst = 180;
inline constexpr int FireFizzle = 181;
inline constexpr int NutSpit = 182;
inline constexpr int BombBlast = 183;
// The boss
inline constexpr int BossStunned = 118;
inline constexpr int BossDoorShake = 122;
// Stars, pieces and goats
inline constexpr int GoatRescued = 12; // also a puzzle piece picked up
inline constexpr int HiddenStar = 94;
inline constexpr int GoatBleat = 200;
inline constexpr int GoatBabble = 201; // played by the rescue dialogue, by index
// Cutscenes
inline constexpr int TobbleChirp = 208;
inline constexpr int CageBreak = 209;
inline constexpr int TobbleBabble = 210;
inline constexpr int WemboBabble = 211;
// Rexes, the ghost, the radish and the water lurker (184 to 187 are played by their clips and templates)
inline constexpr int TRexShake = 45;
inline constexpr int GhostAreaLoop = 91;
inline constexpr int MiniRexSnarl = 184;
inline constexpr int TRexStomp = 185;
inline constexpr int RadishSqueak = 186;
inline constexpr int WaterEaterSnap = 187;
// Menus, results and upgrades
inline constexpr int LevelUnlocked = 41;
inline constexpr int ResultsPop = 74;    // an element of the results pops in
inline constexpr int ResultsStar = 75;   // a star is earned
inline constexpr int ResultsFruits = 73; // the run's fruits show
inline constexpr int ResultsPuzzle = 12; // the puzzle box shows its piece (or its empty slot)
inline constexpr int UpgradeOn = 63;
inline constexpr int UpgradeOff = 62;
inline constexpr int FossilShatter = 66;
inline constexpr int JeepBoost = 87;
inline constexpr int DroppingsDrop = 67;
inline constexpr int SmellHit = 68;
inline constexpr int SmellEgg = 58;
inline constexpr int SpikesShoot = 140;
inline constexpr int SpeedBoost = 38;

/// Every index above: the data check makes sure each has a clip.
inline constexpr int Fixed[] = {
    Confirm,        Refusal,        Jump,         ButtonClick3,       Bite,           PlayerRemoved,
    Land,           Hurt,           PoundLanding, JeepGlide,          FanLoop,        WindLoop,
    Teleport,       Checkpoint,     EnemyHit,     DestructibleBroken, FruitTouch,     Invincibility,
    FloorSwitch,    FossilBite,     LavaBase,     HeartArrive,        CountdownTick,  FallingGround,
    ButtonClick1,   ButtonClick2,   TipToggle,    FruitArrive,        Bounce,         EggBreak,
    BrickBreak,     FireBlastFlare, FinChirp,     BoulderLanded,      GreenFireBall,  BoulderRoll,
    BoulderCrumble, LavaGloop,      ChainClank,   DiveBirdExplosion,  DiveBirdShriek, BatScreech,
    FlyBirdTrill,   BeeBuzz,        PlantAttack,  ArrowFire,          PodBurst,       FireFizzle,
    NutSpit,        BombBlast,      BossStunned,  BossDoorShake,      GoatRescued,    HiddenStar,
    GoatBleat,      GoatBabble,     TobbleChirp,  CageBreak,          TobbleBabble,   WemboBabble,
    TRexShake,      GhostAreaLoop,  MiniRexSnarl, TRexStomp,          RadishSqueak,   WaterEaterSnap,
    LevelUnlocked,  ResultsPop,     ResultsStar,  ResultsFruits,      ResultsPuzzle,  UpgradeOn,
    UpgradeOff,     FossilShatter,  JeepBoost,    DroppingsDrop,      SmellHit,       SmellEgg,
    SpikesShoot,    SpeedBoost};
} // namespace Sfx

} // namespace ff
