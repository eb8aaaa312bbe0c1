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
// Cutscenes
inline constexpr int TobbleChirp = 208;
inline constexpr int CageBreak = 209;
inline constexpr int TobbleBabble = 210;
inline constexpr int WemboBabble = 211;
} // namespace Sfx

} // namespace ff
