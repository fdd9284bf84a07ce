#pragma once
// Input command types, carried in a command's type field.
namespace Corvane {

enum ECommand : int {
  EC_None = 0,
  EC_KeyBoard_Down = 100,
  EC_KeyBoard_Up = 101,
  EC_TouchDown = 102,
  EC_TouchMove = 103,
  EC_TouchUp = 104,
};

}  // namespace Corvane
