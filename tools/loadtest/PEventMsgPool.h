#pragma once
// The login clients' handler table: the framework's by-id table with a flag the
// client sets and nothing reads.
#include "framework/EventMsgPool.h"

namespace Corvane::LoadTest {

template <class T1, class T2>
class PEventMsgPool : public EventMsgPool<T1, T2> {
 public:
  bool m_BIgnore = false;
};

}  // namespace Corvane::LoadTest
