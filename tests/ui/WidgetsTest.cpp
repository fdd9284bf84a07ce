// The menu widgets: toggle groups, the double-click button, the paging view and
// the swipe detector.
#include <vector>

#include "platform/host/ui/Canvas.h"
#include "platform/host/ui/Image.h"
#include "services/scene/SceneObjectUtility.h"
#include "tests/ui/UIFixture.h"
#include "ui/widgets/DoubleButton.h"
#include "ui/widgets/IToggleGroup.h"
#include "ui/widgets/PageView.h"
#include "ui/widgets/PicScrollView.h"
#include "ui/widgets/Sliding_UI.h"

using namespace Corvane;
using namespace Corvane::Testing;

namespace {

using Widgets = UIFixture;

// Drives the menu widgets by direct calls or simulated clicks and checks the selection, page,
// swipe or cell that results. The toggle group needs no engine, so it is tested with items that
// count their Show and Hide calls before passing them on. The button, paging and carousel tests
// run on the UI fixture, because double clicks, glides and scrolling depend on time stepped in
// frames. Paging and the carousel each have a fixture that builds the scroll hierarchy first and
// lets the test supply positions or data.
struct CountingItem : IToggleItem {
  int shows = 0, hides = 0;
  void Show() override {
    ++shows;
    IToggleItem::Show();
  }
  void Hide() override {
    ++hides;
    IToggleItem::Hide();
  }
};

TEST(ToggleGroup, SelectingHidesTheOthersAndShowsTheItem) {
  IToggleGroup group;
  // Sized once and not grown afterwards, so the addresses the group receives stay valid.
  std::vector<CountingItem> items(3);
  for (auto& i : items) group.AddTogItem(i);
  EXPECT_EQ(items[1].TogGroup(), &group);
  EXPECT_EQ(group.GetSelectTog(), nullptr);
  items[1].Select_Click();
  EXPECT_EQ(group.GetSelectTog(), &items[1]);
  items[1].Select_Click();  // shown again, the others hidden again
  EXPECT_EQ(items[1].shows, 2);
  EXPECT_EQ(items[0].hides, 2);
  // The selected item is skipped when the others are hidden; it is not hidden and then shown
  // again.
  EXPECT_EQ(items[1].hides, 0);
  group.SetTogSelect(2);
  EXPECT_EQ(group.GetSelectTog(), &items[2]);
  // Three items make 0 to 2 the valid indices. 3, -1 and 7 are ignored and the selection stays on
  // item 2.
  group.SetTogSelect(3);
  group.SetTogSelect(-1);
  group.SetDefault(7);
  EXPECT_EQ(group.GetSelectTog(), &items[2]);
  group.SetDefault(0);
  EXPECT_EQ(group.GetSelectTog(), &items[0]);
  items[2].BSelect(true);  // two shown: the first wins
  EXPECT_EQ(group.GetSelectTog(), &items[0]);
  // Clears both directions, the group's list and each item's link back. The items are declared
  // after the group and so are destroyed before it; by then it no longer points at them.
  group.RemoveAll();
  EXPECT_TRUE(group.Ls_Togs().empty());
  EXPECT_EQ(items[0].TogGroup(), nullptr);
  items[1].Select_Click();  // without a group nothing happens
  EXPECT_EQ(items[1].shows, 2);
  IToggleGroup empty;
  // In an empty group even index 0 is out of range, and the call must simply return.
  empty.SetDefault(0);
}

TEST_F(Widgets, ADoubleTapRaisesTwoClicksAndOneDoubleClick) {
  Host::GameObject& go = SceneObjectUtility::CreateSceneObject(nullptr);
  go.AddComponent<Host::Canvas>();
  go.AddComponent<Host::RectTransform>().SetSizeDelta({200.0f, 200.0f});
  go.AddComponent<Host::Image>();
  auto& bt = go.AddComponent<DoubleButton>();
  int clicks = 0, doubles = 0;
  bt.OnClick().AddListener([&] { ++clicks; });
  bt.OnDoubleClick().AddListener([&] { ++doubles; });
  const Host::Vector2 at = CentreOf(go);
  Events().Click(at);
  // Three frames put 0.1 s between the taps, close enough to count as a double. Both taps still
  // raise their own click.
  Frames(3);
  Events().Click(at);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(doubles, 1);
  // Two taps far apart are two single clicks.
  Seconds(1.0f);
  // The second before this tap keeps it from pairing with the one that ended the double click; the
  // second after it separates it from the last tap.
  Events().Click(at);
  Seconds(1.0f);
  Events().Click(at);
  EXPECT_EQ(clicks, 4);
  EXPECT_EQ(doubles, 1);
}

class PageViewTest : public UIFixture {
 public:
  PageView* view = nullptr;
  Host::ScrollRect* scroll = nullptr;
  std::vector<int> changes;
  void SetUp() override {
    UIFixture::SetUp();
    Host::GameObject& go = SceneObjectUtility::CreateSceneObject(nullptr);
    go.AddComponent<Host::RectTransform>().SetSizeDelta({100.0f, 100.0f});
    scroll = &go.AddComponent<Host::ScrollRect>();
    Host::GameObject& content = SceneObjectUtility::CreateSceneObject(&go);
    // 400 wide in a view of 100 leaves 300 to scroll. The four children become pages at 0, 100,
    // 200 and 300, which is 0, 1/3, 2/3 and 1 when normalized.
    content.AddComponent<Host::RectTransform>().SetSizeDelta({400.0f, 100.0f});
    for (int i = 0; i < 4; ++i) SceneObjectUtility::CreateSceneObject(&content);
    scroll->SetContent(content.GetComponent<Host::RectTransform>());
    view = &go.AddComponent<PageView>();
    // Attached before ReCalc, so the exact lists expected later also show that working out the
    // pages reports no page change.
    view->OnPageChanged = [this](int page) { changes.push_back(page); };
    // Comes last because the pages depend on the content, its width and its children.
    view->ReCalc();
  }
  // Stands in for a real drag: the scroll position jumps between begin and end, and the end
  // decides the page from where it finds the scroll.
  void DragEndingAt(float position) {
    Host::PointerEventData e;
    view->OnBeginDrag(e);
    scroll->SetHorizontalNormalizedPosition(position);
    view->OnEndDrag(e);
  }
};

TEST_F(PageViewTest, PagesAndSnapping) {
  ASSERT_EQ(view->PosList().size(), 4u);
  EXPECT_FLOAT_EQ(view->PosList()[1], 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(view->PosList()[2], 2.0f / 3.0f);
  EXPECT_FLOAT_EQ(view->PosList()[3], 1.0f);

  scroll->SetHorizontalNormalizedPosition(0.0f);
  // 0.4 is 0.067 from page 1 at 1/3 and 0.267 from page 2 at 2/3, so it snaps back to page 1.
  DragEndingAt(0.4f);
  EXPECT_EQ(view->CurrentPageIndex(), 1);
  // The target is known as soon as the drag ends; the scroll itself only gets there over the
  // following frames.
  EXPECT_FLOAT_EQ(view->TargetHorizontal(), 1.0f / 3.0f);
  Seconds(0.3f);  // the glide takes 0.25 s
  EXPECT_TRUE(view->StopMove());
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1.0f / 3.0f, 1e-4);

  // 1/6 is equally far from 0 and 1/3, and such a tie goes to the lower page.
  DragEndingAt(1.0f / 6.0f);  // halfway: the lower page
  EXPECT_EQ(view->CurrentPageIndex(), 0);
  EXPECT_EQ(changes, (std::vector<int>{1, 0}));

  view->pageTo(3);
  // pageTo jumps without a glide: the position is right before any frame is stepped.
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 1.0f);
  // With pages 0 to 3, both calls are out of range and must not report a change either.
  view->pageTo(-1);
  view->pageTo(4);
  EXPECT_EQ(changes, (std::vector<int>{1, 0, 3}));
}

TEST_F(PageViewTest, ContentNoWiderThanTheViewDoesNotDivide) {
  // Content and view are both 100 wide, so the scrollable range is 0. Dividing by it would give
  // NaN or infinity for the page positions.
  scroll->Content()->SetSizeDelta({100.0f, 100.0f});
  view->ReCalc();
  for (float p : view->PosList()) EXPECT_TRUE(std::isfinite(p));
  // Even with nothing to scroll, the last page keeps its place at the end, 1.
  EXPECT_EQ(view->PosList().back(), 1.0f);
}

TEST(SlidingUI, SwipesByThresholds) {
  struct Case {
    uint32_t w, h;
    Host::Vector2 move;
    std::vector<E_Sliding_Type> reported;
  };
  using T = E_Sliding_Type;
  // A threshold counts as reached when the move equals it: -100 against 100 reports left, 99
  // reports nothing. The axes are judged separately, horizontal first, so one release can report
  // two swipes. With thresholds of 0 even no movement counts, as right and up.
  const std::vector<Case> cases = {
      {0, 0, {0, 0}, {T::E_Right, T::E_Up}},
      {100, 100, {150, -150}, {T::E_Right, T::E_Down}},
      {100, 100, {-100, 20}, {T::E_Left}},
      {100, 100, {99, 99}, {}},
      {100, 50, {0, 60}, {T::E_Up}},
  };
  for (const Case& c : cases) {
    Sliding_UI s;
    s.W_Dist = c.w;
    s.H_Dist = c.h;
    std::vector<T> got;
    s.m_Sliding_Act = [&](T t) { got.push_back(t); };
    Host::PointerEventData e;
    // A press away from the origin makes sure the distance from press to release is measured, not
    // the release position alone.
    e.pressPosition = {10, 10};
    e.position = e.pressPosition + c.move;
    s.OnPointerUp(e);
    EXPECT_EQ(got, c.reported) << c.move.x << "," << c.move.y;
  }
  Sliding_UI quiet;  // no action set
  Host::PointerEventData e;
  quiet.OnPointerUp(e);
}

}  // namespace

namespace {

// Builds a carousel whose controller, template cell and view share one object tree, with no data
// yet; a test supplies that itself.
struct Cells : UIFixture {
  SelectMode_ScrollView* view = nullptr;
  Host::ScrollPositionController* controller = nullptr;
  void SetUp() override {
    UIFixture::SetUp();
    Host::GameObject& go = SceneObjectUtility::CreateSceneObject(nullptr);
    controller = &go.AddComponent<Host::ScrollPositionController>();
    // The template: a game-mode cell with its clip, kept inactive.
    Host::GameObject& cell = SceneObjectUtility::CreateSceneObject(&go);
    cell.AddComponent<Host::Animation>().AddClip(SelectMode_Cell::Clip);
    cell.AddComponent<SelectMode_Cell>();
    // Inactive, the template does not count as a visible cell; the carousel test looks for active
    // ones only.
    cell.SetActive(false);
    view = &go.AddComponent<SelectMode_ScrollView>();
    view->cellBase = &cell;
  }
};

TEST_F(Cells, GameModeCellsPoseByTheirPositionAndTheMiddleDrawsLast) {
  struct Case { float position; size_t sibling; };
  // The index peaks at 10 in the middle and falls evenly to 5 at either end, with 8 at a quarter
  // of the way. Later siblings draw over earlier ones, so the middle cell ends up on top.
  for (const Case c : {Case{0.5f, 10}, Case{0.0f, 5}, Case{1.0f, 5}, Case{0.25f, 8}}) {
    Host::GameObject& parent = SceneObjectUtility::CreateSceneObject(nullptr);
    // Twelve fillers leave room for an index of 10; with fewer siblings the order could not be
    // told from a clamped index.
    for (int i = 0; i < 12; ++i) SceneObjectUtility::CreateSceneObject(&parent);
    Host::GameObject& go = SceneObjectUtility::CreateSceneObject(&parent);
    go.AddComponent<Host::Animation>().AddClip(SelectMode_Cell::Clip);
    auto& cell = go.AddComponent<SelectMode_Cell>();
    cell.UpdatePosition(c.position);
    EXPECT_EQ(go.GetTransform().GetSiblingIndex(), c.sibling) << c.position;
    Host::AnimationClipState* clip = (*cell.Animation())[SelectMode_Cell::Clip];
    // The clip is used as a pose, not played: its speed is 0 and its normalized time is the cell's
    // position.
    EXPECT_EQ(clip->speed, 0.0f);
    EXPECT_EQ(clip->normalizedTime, c.position);
    EXPECT_EQ(cell.Animation()->Current(), SelectMode_Cell::Clip);
  }
}

TEST_F(Cells, DataAndSelectionMoveTheCarousel) {
  view->UpdateData({std::any(1), std::any(2), std::any(3), std::any(4)});
  EXPECT_EQ(controller->DataCount(), 4);
  controller->SetPosition(0.0f);
  SelectMode_Cell* first = nullptr;
  // Which slot shows item 0 is not assumed, so all slots are searched by data index. Inactive
  // cells are passed over.
  for (size_t i = 0; i < view->cells.size(); ++i)
    if (auto* c = view->Get_Cell(static_cast<int>(i)); c != nullptr && c->DataIndex() == 0 && c->GetGameObject().ActiveSelf())
      first = c;
  ASSERT_NE(first, nullptr);  // item 0 sits in the middle at position 0
  EXPECT_FLOAT_EQ((*first->Animation())[SelectMode_Cell::Clip]->normalizedTime, 0.5f);
  // One below the first slot and one past the last both give null.
  EXPECT_EQ(view->Get_Cell(-1), nullptr);
  EXPECT_EQ(view->Get_Cell(static_cast<int>(view->cells.size())), nullptr);

  view->UpdateSelection(2);
  // Selecting starts a scroll instead of jumping. After 12 frames it rests on exactly 2.0, so one
  // unit of position is one item.
  EXPECT_TRUE(controller->Scrolling());
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(controller->Position(), 2.0f);
  // Four items allow 0 to 3, so 4 is the first index past the end.
  view->UpdateSelection(4);  // out of range: nothing
  view->UpdateSelection(-1);
  // These frames would let a wrongly started scroll move the position away from 2.
  Frames(3);
  EXPECT_FLOAT_EQ(controller->Position(), 2.0f);
}

}  // namespace
