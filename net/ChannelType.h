#pragma once

namespace Corvane {

enum class ChannelType { Connect = 0, Accept = 1 };

}  // namespace Corvane
