// The headless UI canvas model: rectangles, draw order, raycasts through masks,
// groups and blockers, pointer events and the text dump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/engine/Engine.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/ui/Button.h"
#include "platform/host/ui/Canvas.h"
#include "platform/host/ui/CanvasGroup.h"
#include "platform/host/ui/EventSystem.h"
#include "platform/host/ui/EventTrigger.h"
#include "platform/host/ui/Image.h"
#include "platform/host/ui/Mask.h"
#include "platform/host/ui/RectTransform.h"
#include "platform/host/ui/ScrollRect.h"
#include "platform/host/ui/Text.h"
#include "platform/host/ui/Toggle.h"
#include "platform/host/ui/UIDump.h"

using namespace Host;

namespace {

// Engine is declared before events, so it is already built when the initialiser of events creates
// an object and adds the EventSystem to it.
struct Canvases : ::testing::Test {
  Engine engine;
  EventSystem& events = GameObject::Create("EventSystem").AddComponent<EventSystem>();

  // This matches the size MakeCanvas gives its root rectangle. The points passed to events use the
  // same centred coordinates as the rectangles, so {0, 0} is the middle of the screen and a child
  // placed at {200, 200} is clicked at {200, 200}.
  Canvases() { engine.GetDisplay().SetResolution(1280, 720, false); }

  // A root canvas: it covers the screen, (-640, -360)..(640, 360).
  GameObject& MakeCanvas(const std::string& name, int order) {
    GameObject& go = GameObject::Create(name);
    go.AddComponent<Canvas>().SetSortingOrder(order);
    go.AddComponent<RectTransform>().SetSizeDelta({1280, 720});
    return go;
  }
  // A child rectangle of the size at the position, with an image when asked.
  GameObject& Child(GameObject& parent, const std::string& name, Vector2 size, Vector2 pos, bool image = true) {
    GameObject& go = GameObject::Create(name);
    go.GetTransform().SetParent(&parent.GetTransform(), false);
    auto& r = go.AddComponent<RectTransform>();
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(pos);
    // An Image is a raycast target from the start, which is what lets a plain child be hit or
    // block a click. Pass false for a rectangle that should only lay out, clip or carry another
    // component.
    if (image) go.AddComponent<Image>();
    return go;
  }
  // Keeps the order RaycastAll gives, so the tests can compare draw order by name, topmost first.
  // Names must differ within a test for the result to be clear.
  std::vector<std::string> HitNames(Vector2 p) {
    std::vector<std::string> names;
    for (const auto& hit : events.RaycastAll(p)) names.push_back(hit.gameObject->Name());
    return names;
  }
};

TEST_F(Canvases, StretchedRectanglesFollowTheirParent) {
  GameObject& canvas = MakeCanvas("c", 0);
  GameObject& panel = Child(canvas, "panel", {-100, -20}, {0, 0}, false);
  panel.GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
  // With the anchors on opposite corners of the parent, the size delta is added to the parent's
  // size: 1280 - 100 = 1180 and 720 - 20 = 700. A negative delta is therefore an inset.
  EXPECT_EQ(panel.GetComponent<RectTransform>()->Size(), Vector2(1180, 700));
  GameObject& corner = Child(canvas, "corner", {100, 50}, {0, 0}, false);
  auto* r = corner.GetComponent<RectTransform>();
  r->SetAnchors({1, 1}, {1, 1});
  r->SetPivot({1, 1});
  // Anchors and pivot are both the top right corner, so position zero lays the pivot on the
  // parent's corner at (640, 360). The left edge is then 640 - 100 = 540.
  r->SetAnchoredPosition({0, 0});
  const UIRect w = r->WorldRect();
  EXPECT_FLOAT_EQ(w.xMax, 640);
  EXPECT_FLOAT_EQ(w.yMax, 360);
  EXPECT_FLOAT_EQ(w.xMin, 540);
  EXPECT_EQ(r->AnchoredPosition(), Vector2(0, 0));
}

TEST_F(Canvases, RaycastListsEveryTargetTopmostFirst) {
  GameObject& low = MakeCanvas("low", 100);
  GameObject& high = MakeCanvas("high", 300);
  Child(low, "a", {200, 200}, {0, 0});
  // Same canvas and same rectangle as "a", so only the sibling order separates them: the later
  // child is drawn above and is listed first.
  Child(low, "b", {200, 200}, {0, 0});
  Child(high, "c", {50, 50}, {0, 0});
  // Spans 375 to 425 in x, so it is missing from the hits at the origin although its canvas is the
  // upper one.
  Child(high, "far", {50, 50}, {400, 0});
  EXPECT_EQ(HitNames({0, 0}), (std::vector<std::string>{"c", "b", "a"}));
  // A higher sort order draws above whatever the hierarchy order.
  high.GetComponent<Canvas>()->SetSortingOrder(50);
  // Order 50 is below the 100 of "low", so "c" drops to the end while "b" and "a" keep their order
  // within their own canvas.
  EXPECT_EQ(HitNames({0, 0}), (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(Canvases, PointerEventsReachOnlyTheTopmostTarget) {
  GameObject& canvas = MakeCanvas("c", 0);
  int under = 0, masked = 0, onTop = 0;
  GameObject& button = Child(canvas, "button", {200, 100}, {0, 0});
  button.AddComponent<Button>().OnClick().AddListener([&] { ++under; });

  // A blocker drawn above swallows the click although it handles nothing.
  GameObject& blocker = Child(canvas, "blocker", {1280, 720}, {0, 0});
  events.Click({0, 0});
  EXPECT_EQ(under, 0);
  // Out of raycasts, it lets the click through.
  blocker.GetComponent<Image>()->SetRaycastTarget(false);
  events.Click({0, 0});
  EXPECT_EQ(under, 1);
  // A group that does not block raycasts lets it through too; one that is not
  // interactable keeps the button from answering.
  blocker.GetComponent<Image>()->SetRaycastTarget(true);
  // The image is a raycast target again, so this click can get through only because of the group.
  // The blocker stays in this state for the rest of the test.
  blocker.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  events.Click({0, 0});
  EXPECT_EQ(under, 2);
  button.AddComponent<CanvasGroup>().SetInteractable(false);
  events.Click({0, 0});
  EXPECT_EQ(under, 2);

  // A target outside its mask is not hit, even where it is drawn.
  GameObject& mask = Child(canvas, "mask", {100, 100}, {400, 0}, false);
  mask.AddComponent<Mask>();
  GameObject& inside = Child(mask, "inside", {400, 100}, {0, 0});
  inside.AddComponent<Button>().OnClick().AddListener([&] { ++masked; });
  GameObject& top = Child(canvas, "top", {50, 50}, {200, 200});
  top.AddComponent<Button>().OnClick().AddListener([&] { ++onTop; });
  events.Click({420, 0});
  events.Click({540, 0});  // on "inside" but outside the mask
  events.Click({200, 200});
  EXPECT_EQ(masked, 1);
  EXPECT_EQ(onTop, 1);
  // The blocker covers this point too, but its group still lets raycasts through, so with "inside"
  // clipped by the mask nothing is left to hit.
  EXPECT_TRUE(HitNames({540, 0}).empty());
}

TEST_F(Canvases, AClickNeedsPressAndReleaseOnTheSameControl) {
  GameObject& canvas = MakeCanvas("c", 0);
  int a = 0, b = 0;
  Child(canvas, "a", {100, 100}, {-200, 0}).AddComponent<Button>().OnClick().AddListener([&] { ++a; });
  Child(canvas, "b", {100, 100}, {200, 0}).AddComponent<Button>().OnClick().AddListener([&] { ++b; });
  events.PointerDown({-200, 0});
  events.PointerUp({200, 0});
  // Neither counter can go below zero, so a sum of zero proves that neither button fired. The
  // click that follows shows that the split press left "b" able to answer.
  EXPECT_EQ(a + b, 0);
  events.Click({200, 0});
  EXPECT_EQ(b, 1);
}

TEST_F(Canvases, EventTriggersHearEnterExitDownUpClickAndDrag) {
  GameObject& canvas = MakeCanvas("c", 0);
  GameObject& target = Child(canvas, "t", {100, 100}, {0, 0});
  auto& trigger = target.AddComponent<EventTrigger>();
  std::vector<std::string> heard;
  const std::pair<EventTriggerType, const char*> kinds[] = {
      {EventTriggerType::PointerEnter, "enter"}, {EventTriggerType::PointerExit, "exit"},
      {EventTriggerType::PointerDown, "down"},   {EventTriggerType::PointerUp, "up"},
      {EventTriggerType::PointerClick, "click"}, {EventTriggerType::BeginDrag, "begin"},
      {EventTriggerType::Drag, "drag"},          {EventTriggerType::EndDrag, "end"}};
  // The init capture copies the pointer out of the structured binding, which a C++17 lambda may
  // not capture directly. The names are string literals, so the pointers stay valid after the
  // loop.
  for (const auto& [type, name] : kinds) trigger.Add(type, [&heard, name = name](PointerEventData&) { heard.push_back(name); });

  events.PointerMove({0, 0});
  // Still inside the target, which spans -50 to 50, so no second enter is heard. The move to 300
  // then brings the exit.
  events.Click({10, 0});
  events.PointerMove({300, 0});
  EXPECT_EQ(heard, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
  heard.clear();
  // The pointer was left outside, so the drag begins with an enter. Two steps give two drag events
  // after one begin, the release comes before the end event, and a drag that moved makes no click.
  events.Drag({0, 0}, {20, 0}, 2);
  EXPECT_EQ(heard, (std::vector<std::string>{"enter", "down", "begin", "drag", "drag", "up", "end"}));
}

TEST_F(Canvases, DraggingAScrollViewMovesItsContentWithinItsEdges) {
  GameObject& canvas = MakeCanvas("c", 0);
  GameObject& view = Child(canvas, "view", {400, 200}, {0, 0});
  GameObject& content = Child(view, "content", {400, 600}, {0, 0});
  // The content would otherwise lie above the view and be the topmost target. Without it the press
  // lands on the view, which holds the ScrollRect.
  content.GetComponent<Image>()->SetRaycastTarget(false);
  auto& scroll = view.AddComponent<ScrollRect>();
  scroll.SetContent(content.GetComponent<RectTransform>());
  scroll.SetHorizontal(false);
  events.Drag({0, 0}, {50, 120}, 4);
  // Horizontal scrolling is off, so the 50 sideways is dropped and the 120 upwards is applied in
  // full.
  EXPECT_EQ(content.GetComponent<RectTransform>()->AnchoredPosition(), Vector2(0, 120));
  // Starts on the lower edge of the view, which still counts as inside. It asks for 1000 on top of
  // the 120 already scrolled and stops at 400, the content's height of 600 less the view's 200.
  events.Drag({0, -100}, {0, 900}, 4);
  EXPECT_EQ(content.GetComponent<RectTransform>()->AnchoredPosition(), Vector2(0, 400));
}

TEST_F(Canvases, TogglesFlipOnClick) {
  GameObject& canvas = MakeCanvas("c", 0);
  auto& toggle = Child(canvas, "t", {100, 100}, {0, 0}).AddComponent<Toggle>();
  std::vector<bool> heard;
  toggle.OnValueChanged().AddListener([&](bool on) { heard.push_back(on); });
  events.Click({0, 0});
  events.Click({0, 0});
  // The toggle starts off, so the first click reports true and the second false.
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(Canvases, TextsHaveAFixedPreferredWidth) {
  Text t;
  t.SetFontSize(20);
  // At font size 20 an ASCII character takes half the size, 10, and a multi-byte one the full 20.
  // Widths count UTF-8 characters rather than bytes: two three-byte characters give 40, and "a"
  // with a two-byte character gives 10 + 20 = 30.
  const std::pair<const char*, float> cases[] = {{"", 0}, {"ab", 20}, {"\xe4\xbd\xa0\xe5\xa5\xbd", 40}, {"a\xc3\xa9", 30}};
  for (const auto& [text, width] : cases) {
    t.SetText(text);
    EXPECT_FLOAT_EQ(t.PreferredWidth(), width) << text;
  }
}

TEST_F(Canvases, TheDumpShowsVisibleCanvasesInDrawOrder) {
  GameObject& back = MakeCanvas("back", 0);
  GameObject& front = MakeCanvas("front", 10);
  GameObject& title = Child(front, "title", {100, 30}, {0, 0}, false);
  title.AddComponent<Text>().SetText("Hello");
  GameObject& bar = Child(front, "bar", {100, 30}, {0, -40});
  bar.GetComponent<Image>()->SetImageType(Image::Type::Filled);
  bar.GetComponent<Image>()->SetFillAmount(0.25f);
  Child(front, "ok", {100, 30}, {0, 40}).AddComponent<Button>();
  // A button that is not interactable loses its button line, but its image is still listed.
  Child(front, "off", {100, 30}, {0, 80}).AddComponent<Button>().SetInteractable(false);
  Child(back, "bg", {1280, 720}, {0, 0});
  GameObject& hidden = MakeCanvas("hidden", 20);
  Child(hidden, "x", {10, 10}, {0, 0});
  // Alpha 0 on the root leaves the whole canvas out of the dump, its child included, although its
  // order of 20 is the highest here.
  hidden.AddComponent<CanvasGroup>().SetAlpha(0);

  EXPECT_EQ(DumpCanvases(engine.Graph()),
            "canvas back order 0\n"
            "  image bg\n"
            "canvas front order 10\n"
            "  text title \"Hello\"\n"
            "  image bar fill 0.25\n"
            "  image ok\n"
            "  button ok\n"
            "  image off\n");
}

}  // namespace
