#pragma once
// A paging scroll view beside a scroll rectangle: a drag ends on the nearest page
// (pushed further by the sensitivity) and the view glides there.
#include <functional>
#include <vector>

#include "platform/host/scene/Component.h"
#include "platform/host/scene/Handle.h"
#include "platform/host/ui/PointerEventData.h"
#include "platform/host/ui/ScrollRect.h"

namespace Corvane {

class PageView : public Host::Component, public Host::IBeginDragHandler, public Host::IEndDragHandler {
 public:
  std::function<void(int)> OnPageChanged;
  float smooting = 4.0f;
  float sensitivity = 0.0f;
  bool b_horizontal = true;

  // Pages from the content's children: 0, then viewport × i / (content −
  // viewport) for the inner children, then 1. An overhang of zero puts every
  // inner page at 0.
  void ReCalc();
  void pageTo(int index);
  void SetPageIndex(int index);

  void OnBeginDrag(Host::PointerEventData& e) override;
  // Nothing while there are no pages.
  void OnEndDrag(Host::PointerEventData& e) override;

  const std::vector<float>& PosList() const { return posList; }
  int CurrentPageIndex() const { return currentPageIndex; }
  bool StopMove() const { return stopMove; }
  float TargetHorizontal() const { return targethorizontal; }

 protected:
  void Update() override;

 private:
  Host::ScrollRect* Rect();
  float Position();
  void SetPosition(float value);

  Host::Handle<Host::ScrollRect> rect;
  float targethorizontal = 0.0f;
  bool isDrag = false;
  std::vector<float> posList;
  int currentPageIndex = -1;
  bool stopMove = true;
  float startTime = 0.0f;
  float startDragHorizontal = 0.0f;
  float startDragVertical = 0.0f;
};

}  // namespace Corvane
