// The paddle ball in the run tool: the main player's scripted drags against the
// computer paddle. The tests, the benchmark and the determinism program play the
// same matches.
#include "tools/run/PingPongRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "games/pingpong/PingPong_Ball.h"
#include "games/pingpong/PingPong_Player.h"
#include "games/pingpong/PingPong_Rules.h"
#include "games/pingpong/PingPong_Scenery.h"
#include "games/pingpong/World_PingPong.h"
#include "lockstep/CommandCommon.h"
#include "lockstep/ECommand.h"
#include "platform/host/scene/ComponentRegistry.h"

using namespace Corvane::PingPong;

namespace Corvane::Run {
namespace {

// A small generator of the script's own, so a script's choices depend on its seed only.
struct ScriptRandom {
  // Holds the whole generator, so copying the struct copies the sequence from that point on.
  uint32_t state;
  // The product and sum wrap at 32 bits by the rules of unsigned arithmetic, so the sequence is
  // the same on every platform.
  uint32_t Next() { return state = state * 1664525u + 1013904223u; }
  // Drops the low eight bits; the 24 left fit a float exactly, so the result is at least 0 and
  // stays below 1. A draw of 2147483648 becomes 8388608 and gives 0.5.
  float Unit() { return static_cast<float>(Next() >> 8) / 16777216.0f; }
};

// What one script remembers between frames. The seed fixes reach and lag once; the other values
// change while the match runs.
struct ScriptState {
  ScriptRandom random;
  float reach = 0.3f;  // finger movement per frame
  int lag = 0;         // frames of reaction
  float aimError = 0;  // where on the paddle it tries to meet the ball
  float finger = 0;
  bool down = false;
  uint32_t nextRegrab = 0;
  float laggedTarget = -0.5f;
  // A ring of the last 16 aimed heights. It has to be longer than the largest lag, which is 11
  // frames.
  float history[16] = {};
};

// Only the second of the three values carries the finger's height, and the command goes out under
// the main player's id whatever its type.
void Send(GamePlayer& player, int type, float y) {
  PooledCommand cmd = CommandCommon::CreateCommand(type, static_cast<int>(kPingPongMainId));
  CommandCommon::SetValues(*cmd, 0.0f, y, 0.0f);
  player.SendCommand(*cmd);
}

// A result outside the three named ones gives "?", so callers can print the answer without
// checking it.
const char* ResultName(int result) {
  switch (result) {
    case GameMain::Msg::EVictory:
      return "victory";
    case GameMain::Msg::EFailure:
      return "failure";
    case GameMain::Msg::ETie:
      return "tie";
    default:
      return "?";
  }
}

}  // namespace

void RegisterPingPong() {
  World_PingPong::Register();
  PingPongComponents::Register(Host::ComponentRegistry::Instance());
}

// Ids and camps stay tied together whichever entry comes first; only the order of the list
// changes.
StartGame_Data PingPongStart(int seed, bool computerFirst) {
  StartGame_Data data;
  data.set_m_seed(seed);
  data.set_m_game_type(World_PingPong::GameType);
  auto add = [&data](uint32_t id, GamePlayerData::PlayerType type, int camp, const char* name) {
    auto* p = data.add_m_ls_gameplayerdata();
    p->set_id(id);
    p->set_m_type(type);
    p->set_m_camp(camp);
    p->set_name(name);
    p->set_skin(5);
  };
  // This condition and the one two lines below are opposites, so the computer is added exactly
  // once, before or after the player.
  if (computerFirst) add(kPingPongComputerId, GamePlayerData::AI_Player, 1, "Computer");
  add(kPingPongMainId, GamePlayerData::Main_Player, 0, "Player");
  if (!computerFirst) add(kPingPongComputerId, GamePlayerData::AI_Player, 1, "Computer");
  return data;
}

Match::Script PingPongScript(int seed) {
  auto s = std::make_shared<ScriptState>();
  // The multiplication spreads neighbouring seeds far apart: seed 0 starts at 12345, seed 1 at
  // 2654448106 and seed 2, after wrapping, at 1013916571.
  s->random.state = static_cast<uint32_t>(seed) * 2654435761u + 12345u;
  // The draws here run in a fixed order: reach from 0.12 to just under 0.45, lag from 0 to 11,
  // finger from -2 to just under 2. Swapping them would give each seed a different match.
  s->reach = 0.12f + 0.33f * s->random.Unit();
  s->lag = static_cast<int>(s->random.Next() % 12);
  s->finger = -2.0f + 4.0f * s->random.Unit();
  // The state sits behind a shared pointer, so copies of this callable continue one sequence
  // instead of each starting its own.
  return [s](uint32_t frame, GamePlayer& player) {
    auto* world = dynamic_cast<World_PingPong*>(player.World());
    if (world == nullptr || world->Wold_State() == EWold_State::E_GameOver) return;
    // Nothing is drawn from the generator before play starts, so these early drags use up no
    // random numbers.
    if (world->Wold_State() != EWold_State::E_InGaming) {
      // Drags during the opening move nothing.
      if (frame % 20 == 7) Send(player, EC_TouchMove, s->finger + 0.5f);
      return;
    }
    PingPong_Player* me = world->GetPy(kPingPongMainId);
    if (me == nullptr) return;
    const float paddle = me->Actor().V3_Position().y.ToFloat();
    // The ball coming at the left paddle nearest to it; the rail's middle otherwise.
    float target = -0.5f, nearest = 1e9f;
    for (const PingPong_Ball* ball : world->BallMg()->Ls_ActivePingPongBall()) {
      const float x = ball->V3_Position().x.ToFloat();
      // A negative x speed means the ball is heading left, towards the main player. Of several,
      // the smallest x wins: balls at 2 and -3 measure 10 and 5, so the second one's height
      // becomes the target.
      if (ball->Speed().x.Raw() < 0 && x + 8.0f < nearest) {
        nearest = x + 8.0f;
        target = ball->V3_Position().y.ToFloat();
      }
    }
    // The error lies between -0.8 and 0.8 and holds until the next multiple of 45, so the aim is
    // off steadily rather than trembling.
    if (frame % 45 == 0) s->aimError = (s->random.Unit() - 0.5f) * 1.6f;
    s->history[frame % 16] = target + s->aimError;
    // Reads the slot written lag frames ago. At frame 100 with lag 5 the new value goes to slot 4
    // and the read is 111 % 16 = 15, filled at frame 95. Adding 16 keeps the subtraction from
    // going below zero in early frames, and slots not yet written read as 0.
    s->laggedTarget = s->history[(frame + 16 - static_cast<uint32_t>(s->lag)) % 16];
    // A new touch begins at a random height, and the early return means no move is sent in the
    // same frame.
    if (!s->down) {
      s->finger = -3.0f + 6.0f * s->random.Unit();
      Send(player, EC_TouchDown, s->finger);
      s->down = true;
      // The touch lasts 120 to 359 frames: one begun at frame 100 with a remainder of 50 is lifted
      // at 270.
      s->nextRegrab = frame + 120 + s->random.Next() % 240;
      return;
    }
    if (frame >= s->nextRegrab) {
      Send(player, EC_TouchUp, s->finger);
      s->down = false;
      return;
    }
    // The step is measured from the paddle, not from the finger, so the finger's own height may
    // drift away from the paddle's. A target of 2.0 with the paddle at 1.5 and a reach of 0.3
    // gives a step of 0.3.
    float step = std::clamp(s->laggedTarget - paddle, -s->reach, s->reach);
    // Now and then the finger jerks far; the paddle's step is cut to one unit.
    if (s->random.Next() % 97 == 0) step = (s->random.Unit() - 0.5f) * 40.0f;
    s->finger += step;
    Send(player, EC_TouchMove, s->finger);
  };
}

// The sink is kept as a bare pointer and must outlive the observer; without one the lines go to
// standard output.
GamePlayer::TurnObserver PingPongReport(std::string* sink) {
  // The match as the previous turn left it. Events are found by comparing it with the current
  // turn.
  struct Seen {
    EWold_State state = EWold_State::E_Prepare;
    int goals[2] = {0, 0};
    std::size_t balls = 0;
  };
  auto seen = std::make_shared<Seen>();
  return [seen, sink](WorldBase& base, uint32_t turn) {
    auto* world = dynamic_cast<World_PingPong*>(&base);
    if (world == nullptr) return;
    char line[256];
    auto emit = [&](const char* text) {
      if (sink != nullptr) {
        *sink += text;
      } else {
        std::fputs(text, stdout);
      }
    };
    if (seen->state == EWold_State::E_Prepare && world->Wold_State() == EWold_State::E_InGaming) {
      std::snprintf(line, sizeof line, "turn %u: play starts\n", turn);
      emit(line);
    }
    PingPong_Player* left = world->GetPyByCamp(0);
    PingPong_Player* right = world->GetPyByCamp(1);
    const int goals[2] = {left != nullptr ? left->GoalNub() : 0, right != nullptr ? right->GoalNub() : 0};
    // Both sides are compared with the old score but printed with the new one, so goals by both in
    // one turn give two lines with the same score.
    for (int side = 0; side < 2; ++side) {
      if (goals[side] == seen->goals[side]) continue;
      PingPong_Player* scorer = side == 0 ? left : right;
      std::snprintf(line, sizeof line, "turn %u: goal for %s, %d:%d\n", turn,
                    scorer != nullptr ? scorer->GamePlayerData().name().c_str() : "?", goals[0], goals[1]);
      emit(line);
    }
    const std::size_t balls = world->BallMg()->Ls_ActivePingPongBall().size();
    // A ball counts as extra only when there was one already and the score did not change this
    // turn. Going from one ball to two at 1:0 is reported; the first ball, or one that appears
    // together with a goal, is not.
    if (world->Wold_State() == EWold_State::E_InGaming && balls > seen->balls && seen->balls > 0 &&
        goals[0] + goals[1] == seen->goals[0] + seen->goals[1]) {
      std::snprintf(line, sizeof line, "turn %u: extra ball, %u in play (%.2f s left)\n", turn,
                    static_cast<unsigned>(balls), static_cast<double>(world->RTime()->CurTime()));
      emit(line);
    }
    if (seen->state != EWold_State::E_GameOver && world->Wold_State() == EWold_State::E_GameOver) {
      const auto& entries = world->WorldGameOverNode().GameOver_Data().m_ls_gameoverplayerdata();
      std::snprintf(line, sizeof line, "turn %u: game over at %d:%d, %.2f s left; %u %s, %u %s\n", turn, goals[0],
                    goals[1], static_cast<double>(world->RTime()->CurTime()), entries[0].id(),
                    ResultName(entries[0].m_game_result()), entries[1].id(), ResultName(entries[1].m_game_result()));
      emit(line);
    }
    // Saved only after all comparisons; storing any of it earlier would hide that turn's event.
    seen->state = world->Wold_State();
    seen->goals[0] = goals[0];
    seen->goals[1] = goals[1];
    seen->balls = balls;
  };
}

GameRun PingPongRun() {
  GameRun run;
  run.name = "pingpong";
  run.registerGame = [] { RegisterPingPong(); };
  // PingPongStart takes a second parameter, so the wrapper narrows it to the seed alone and the
  // player's entry comes first.
  run.start = [](int seed) { return PingPongStart(seed); };
  run.script = [](int seed) { return PingPongScript(seed); };
  run.report = PingPongReport();
  return run;
}

}  // namespace Corvane::Run
