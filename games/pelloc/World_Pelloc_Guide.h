#pragma once
// The two variants of the cat brawl world: the tutorial, in which the guide window
// brings in the main cat, then the opponent and the mouse, step by step; and the
// scenery world, the island with its animations and nobody on it.
#include "games/pelloc/World_Pelloc.h"

namespace Corvane::Pelloc {

class World_Pelloc_Guide : public World_Pelloc {
 public:
  // Refuses start data without exactly one main player and one other player.
  bool AfterLoad(const Corvane::StartGame_Data& data) override;
  // The other cat keeps one life; the main cat comes in; the opening plays.
  void Prepare() override;
  // The other cat and the mouse come in; the mouse's brain turns coward.
  void Guild_Mouse();
  bool Shut() override;

  CatPlayer* Main_Py() const { return m_Main_Py; }
  CatPlayer* Other_Py() const { return m_Other_Py; }
  CatPlayer* AI_Py() const { return m_AI_Py; }

 private:
  CatPlayer* m_Main_Py = nullptr;
  CatPlayer* m_Other_Py = nullptr;
  CatPlayer* m_AI_Py = nullptr;
};

class World_Pelloc_Anim : public World_Pelloc {
 public:
  bool Load(const Corvane::StartGame_Data& data) override;
};

}  // namespace Corvane::Pelloc
