#pragma once
// The game's own rigid-body physics: static, kinematic and dynamic bodies; box, sphere and
// capsule colliders; gravity, linear drag, impulses, sleep; contacts with friction that do not
// let bodies pass through each other at the game's speeds; trigger volumes with enter and exit
// events; ray, sphere and overlap queries. Fixed steps, same results for the same calls.
//
//   using namespace engine::physics;
//   World world;                                              // gravity (0, -9.81, 0)
//   world.CreateCollider({.shape = Shape::Box({10, 0.1f, 10})});          // floor, no body
//   BodyId player = world.CreateBody({.position = {0, 1, 0}, .mass = 60.f});
//   world.CreateCollider({.shape = Shape::Capsule(0.3f, 1.8f), .body = player});
//   ColliderId point = world.CreateCollider(
//       {.shape = Shape::Box({1, 1, 1}), .pose = {{4, 1, 0}}, .isTrigger = true});
//
//   world.AddImpulse(player, {0, 0, 8});                      // velocity += impulse / mass
//   world.Step(0.02f);
//   for (const TriggerEvent& e : world.TriggerEvents()) { ... e.trigger, e.other, e.type ... }
//
//   QueryFilter self{.ignoreBody = player};                   // triggers are skipped anyway
//   if (auto hit = world.SphereCast(eye, 0.3f, -kUp, 0.61f, self)) { hit->normal ... }
//
// What a Step does, in order:
//   1. kinematic bodies take the velocity that reaches their MoveKinematic target;
//      awake dynamic bodies are slowed by drag, v <- v / (1 + drag * dt) (never reverses);
//   2. sleeping bodies that a moving body reaches this step wake up;
//   3. contacts are found for every pair that may meet in this step (the broad phase looks as
//      far as each body can travel), with the exact gap along a separating plane; contacts
//      across a seam of flush boxes take the plane of the face the body is on (SeamWelding.h);
//   4. `substeps` times: gravity * dt / substeps, then the contacts are solved (friction,
//      no overlap: gaps may close but never invert, overlap is pushed out softly), bodies move,
//      and a relax pass removes the push-out velocity;
//   5. bounce for contacts with restitution; new poses; bodies slower than sleepSpeed for
//      timeToSleep fall asleep;
//   6. trigger overlaps are compared with the previous step's: TriggerEvents().
//
// Triggers: a trigger pairs with every enabled non-trigger collider on a dynamic or kinematic
// body (other than its own), never with static geometry. Each crossing gives one Enter and one
// Exit. A collider, body or trigger that is disabled or destroyed while inside is forgotten
// without an Exit; enabled again while still inside, it gives a fresh Enter.
//
// Non-finite input (a velocity, an impulse, a pose, a target) never enters the world: the body
// stops where it is and the first such call per body logs a warning. Zero, negative or
// non-finite shape sizes are refused by CreateCollider (an unset id and a warning).
//
// Bodies never spin (rotation is only what the game sets). Body-less colliders are static
// world geometry; SetColliderPose moves them (a door), but they push bodies only by overlap, at
// up to kMaxPushSpeed, so a fast-turning door can slip past a small object.

#include "platform/physics/BodyDesc.h"
#include "platform/physics/ColliderDesc.h"
#include "platform/physics/Ids.h"
#include "platform/physics/Pose.h"
#include "platform/physics/QueryTypes.h"
#include "platform/physics/Shape.h"
#include "platform/physics/TriggerEvent.h"
#include "platform/physics/World.h"
#include "platform/physics/WorldSettings.h"
