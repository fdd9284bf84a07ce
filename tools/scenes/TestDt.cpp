/*
 * Exercises triggers, the message pool and reusable text by hand. Start builds the scheduler, the
 * callbacks and the text; each Update then runs the scheduler, whose callbacks raise the two
 * counters. The key and button actions work on the one shared pool, and those that set triggers
 * need Start first.
 */
#include "tools/scenes/TestDt.h"

#include <algorithm>
#include <thread>

#include "lockstep/GameCommand.h"
#include "lockstep/LockstepRecords.h"
#include "protocol/MessagePool.h"
#include "protocol/MsgBase.h"
#include "platform/host/camera/Camera.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/tween/TweenManager.h"

namespace Corvane::Scenes {
namespace {

std::string PoolLine(const char* what) {
  return std::string(what) + ": " + std::to_string(MessagePool::Instance().GetPoolCount<Command>()) +
         " commands in the pool";
}

}  // namespace

void TestDt::Start() {
  m_triggerRoot = std::make_unique<TimeTriggerRoot<TestDt>>(this, Capacity);
  // Both callbacks hold this object's address, so it must stay where it is and outlive the
  // scheduler's use of them.
  m_HandFm_Cache = [this](const TriggerFire& fire) { HandFm(fire); };
  m_HandAct_Cache = [this](const TriggerFire&) { ++m_TimesFired; };
  m_Update = &TestDt::Update2;
  m_noGcString = std::make_unique<GameMain::NoGcString>(64);
  // Without a main camera the shake stays null, which callers of Shake have to expect.
  if (Host::Camera* camera = Host::Camera::Main()) {
    // 0.3 s, strength 0.5, vibrato 10, randomness 90, fading out; held, so the
    // finished shake is not thrown away.
    m_Tweener_Shake = Host::TweenManager::MakeShake(camera->GetGameObject().GetTransform(), 0.3f,
                                                    Host::Vector3{0.5f, 0.5f, 0.5f}, 10, 90.0f, true);
  }
  m_Ls_Str = {"111", "2222", "3333", "4444"};
  m_Ls_V3.reserve(4);
  m_Ls_I4.reserve(4);
  m_Find_Str_Act_Cache = [](const std::string& s) { return s == "111"; };
  m_Found111 = std::find_if(m_Ls_Str.begin(), m_Ls_Str.end(), m_Find_Str_Act_Cache) != m_Ls_Str.end();
}

void TestDt::Update(float seconds) {
  // The scheduler and the text are both made in Start, so this one test covers the text used below
  // as well.
  if (!m_triggerRoot) return;
  m_triggerRoot->Update(seconds);
  // The buffer is reused; without clearing, each frame would append another "100ms".
  m_noGcString->Clear();
  m_noGcString->Append(100);
  m_noGcString->Append("ms");
  if (m_Update) m_Update();
}

std::string TestDt::KeyS() {
  m_Ls_I4.insert(m_Ls_I4.end(), m_Ls_V3.begin(), m_Ls_V3.end());
  return "S: " + std::to_string(m_Ls_V3.size()) + " items appended";
}

std::string TestDt::KeyK() {
  auto& pool = MessagePool::Instance();
  // Each command goes back before the next is fetched, so the loop holds no more than one at a
  // time.
  for (int i = 0; i < 1024; ++i) pool.Recycle(pool.Fetch<Command>());
  return PoolLine("K: 1024 fetched and recycled");
}

std::string TestDt::KeyJ() {
  // The pool is shared with the main thread: the task is joined before anything
  // else touches it.
  std::thread task([] { MessagePool::Instance().EnsureCapacity<Command>(); });
  // Joining also has to come before the thread object is destroyed, since destroying a running one
  // ends the program.
  task.join();
  return PoolLine("J: filled from a pool task");
}

std::string TestDt::KeyH() {
  MessagePool::Instance().EnsureCapacity<Command>();
  return PoolLine("H: filled on the main thread");
}

std::string TestDt::Test() {
  auto& pool = MessagePool::Instance();
  pool.LogDetail<Command>();
  auto msg = pool.Fetch<Command_Msg>();
  auto cmd = pool.Fetch<Command>();
  *msg->mutable_m_cmd() = *cmd;
  // Kept out of the pool, as the button does: owned here and deleted, not recycled.
  const std::unique_ptr<Command_Msg> keptMsg(msg.release());
  // The message received the command's contents by assignment, so each object has its own owner
  // here and both are deleted on return.
  const std::unique_ptr<Command> keptCmd(cmd.release());
  return "Test: a pooled Command_Msg holding a pooled Command, kept out of the pool";
}

std::string TestDt::StartFmTg() {
  if (!m_triggerRoot) return "StartFmTg: not started";
  // The cached callback is passed instead of a new lambda, and the fetched command travels along
  // as the trigger's payload.
  m_triggerRoot->StartFmTg(30, m_HandFm_Cache, MessagePool::Instance().Fetch<GameCommand>());
  return "StartFmTg: a frame trigger of 30 frames carrying a pooled game command";
}

std::string TestDt::StartTmTg() {
  if (!m_triggerRoot) return "StartTmTg: not started";
  m_triggerRoot->StartTmTg(1.0f, m_HandAct_Cache, MessagePool::Instance().Fetch<GameCommand>());
  return "StartTmTg: a time trigger of 1 s";
}

void TestDt::HandFm(const TriggerFire& /*fire*/) { ++m_FramesFired; }

}  // namespace Corvane::Scenes
