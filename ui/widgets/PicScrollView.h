#pragma once
// The picture carousel of the menus: a cell scroll view moved by its position
// controller, and the game-mode cell that poses itself along the carousel by its
// "cell_gm" clip and draws the middle cell on top.
#include <any>
#include <vector>

#include "platform/host/ui/Animation.h"
#include "platform/host/ui/Button.h"
#include "platform/host/ui/CellScrollView.h"
#include "platform/host/ui/Image.h"

namespace Corvane {

class PicCell : public Host::ScrollViewCell {
 public:
  Host::Handle<Host::Button> m_Bt_Bk;
  Host::Handle<Host::Animation> m_Animation;
};

class PicScrollView : public Host::CellScrollView {
 public:
  static constexpr float Scroll_Seconds = 0.3f;

  Host::ScrollPositionController* ScrollPositionController();
  virtual void UpdateMove(float position) { UpdatePosition(position); }
  void UpdateData(std::vector<std::any> data);
  // Scrolls to a valid index in 0.3 s; nothing otherwise.
  void UpdateSelection(int index);

 protected:
  void Awake() override;

 private:
  Host::Handle<Host::ScrollPositionController> m_ScrollPositionController;
};

class SelectMode_Cell;

class SelectMode_ScrollView : public PicScrollView {
 public:
  // The cell at that index when it is a game-mode cell; none otherwise.
  SelectMode_Cell* Get_Cell(int index);
};

class SelectMode_Cell : public PicCell {
 public:
  static constexpr const char* Clip = "cell_gm";

  SelectMode_Cell() = default;
  // A copy (a cell made from the template) finds its own parts again.
  std::unique_ptr<Host::Component> Clone() const override {
    auto copy = std::make_unique<SelectMode_Cell>();
    copy->m_GameType = m_GameType;
    return copy;
  }

  int GameType() const { return m_GameType; }
  void GameType(int type) { m_GameType = type; }
  // Poses the cell by the clip at that point and orders it: 10 in the middle,
  // fewer further out.
  void UpdatePosition(float position) override;

  Host::Image* Img_Icon();
  Host::Image* Img_Name();
  Host::Image* Img_JiaoDai();
  Host::Button* Bt_Bk();
  Host::Animation* Animation();
  SelectMode_ScrollView* ScrollView();

 private:
  int m_GameType = 0;
  Host::Handle<Host::Image> m_Img_Icon;
  Host::Handle<Host::Image> m_Img_Name;
  Host::Handle<Host::Image> m_Img_JiaoDai;
  Host::Handle<SelectMode_ScrollView> m_SelectMode_ScrollView;
};

}  // namespace Corvane
