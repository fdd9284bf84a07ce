#pragma once
// Base of every window a world opens. The UI's window classes implement the seam
// of their kind; each seam names the class the UI registers the window under.
#include <string_view>

namespace Corvane {

class IWorldWindow {
 public:
  virtual ~IWorldWindow() = default;
};

// The layers worlds open their windows on; the number is also the draw order.
namespace WorldWindowLayer {
constexpr int Normal = 200;
constexpr int TopBar = 300;
constexpr int PopUp = 400;
}  // namespace WorldWindowLayer

}  // namespace Corvane
