#pragma once
// A cell-based scroll view: a position controller holds a scroll position in data
// indices and moves it (at once or over time); the view lays its cells out for the
// position, one cell per cell interval of the view, each placed by a position 0..1
// across the view and filled with its data item. Cells are made from a template
// on demand and hidden when no data falls on them.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/scene/Component.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Handle.h"

namespace Host {

class ScrollPositionController final : public Component {
 public:
  std::unique_ptr<Component> Clone() const override { return std::unique_ptr<Component>(new ScrollPositionController(*this)); }
  ScrollPositionController() = default;

  using PositionCallback = std::function<void(float)>;
  void OnUpdatePosition(PositionCallback callback) { m_Callbacks.push_back(std::move(callback)); }
  int DataCount() const { return m_DataCount; }
  void SetDataCount(int count) { m_DataCount = count > 0 ? count : 0; }
  float Position() const { return m_Position; }
  // Jumps there and tells the listeners.
  void SetPosition(float position);
  // Moves from the current position to the index over the seconds (linear in the
  // rendered time); a newer call replaces the running move.
  void ScrollTo(int index, float seconds);
  bool Scrolling() const { return m_Scrolling; }

 protected:
  void Update() override;

 private:
  ScrollPositionController(const ScrollPositionController& other)
      : Component(other), m_DataCount(other.m_DataCount), m_Position(other.m_Position) {}
  std::vector<PositionCallback> m_Callbacks;
  int m_DataCount = 0;
  float m_Position = 0.0f;
  bool m_Scrolling = false;
  float m_From = 0.0f, m_To = 0.0f, m_Elapsed = 0.0f, m_Duration = 0.0f;
};

class ScrollViewCell : public Component {
 public:
  int DataIndex() const { return m_DataIndex; }
  void SetDataIndex(int index) { m_DataIndex = index; }
  virtual void UpdateContent(const std::any& /*data*/) {}
  // 0..1 across the view.
  virtual void UpdatePosition(float /*position*/) {}
  virtual void SetVisible(bool visible) { GetGameObject().SetActive(visible); }

 private:
  int m_DataIndex = -1;
};

class CellScrollView : public Component {
 public:
  float cellInterval = 0.2f;  // of the view per data item
  float cellOffset = 0.5f;    // where the item at the position sits
  Handle<GameObject> cellBase;       // the cell template (kept inactive)
  Handle<GameObject> cellContainer;  // where cells go (this object when none)
  std::vector<std::any> cellData;
  std::vector<Handle<ScrollViewCell>> cells;

  // Lays the cells out for the scroll position.
  void UpdatePosition(float position);
  // Fills every shown cell with its data again.
  void UpdateContents();

 protected:
  CellScrollView() = default;
  CellScrollView(const CellScrollView& other) : Component(other) {}

 private:
  ScrollViewCell* CellAt(size_t i);
  float m_Position = 0.0f;
};

}  // namespace Host
