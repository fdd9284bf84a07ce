/*
 * Lets the script reach the TCP and KCP links, listen to their messages, and make and send
 * envelopes. RegisterLinks defines the manager, the links, their peers and the event pool, which
 * the script reaches step by step from the static Instance. RegisterEnvelopes defines two classes
 * under one visible name: an envelope the script owns until a send takes it, and a received one
 * lent to a handler during its call. Message bodies are copied in both directions, so the script
 * never shares one with the transport.
 */
#include "app/hotfix/ScriptNetBindings.h"

#include <chrono>
#include <cstdint>
#include <limits>

#include "app/hotfix/ScriptMessages.h"
#include "net/IdGenerater.h"
#include "net/NetWorkManagerComponent.h"
#include "platform/script/ScriptClass.h"
#include "platform/script/ScriptObject.h"
#include "protocol/MessageType.h"
#include "protocol/MsgBase.h"
#include "protocol/NetMsgEnum.h"

namespace GameMain {

using Corvane::MsgBase;
using Corvane::NetWorkManagerBase;
using Corvane::Script::BorrowScope;
using Corvane::Script::ObjectRef;
using Corvane::Script::ScriptCall;
using Corvane::Script::ScriptClass;
using Corvane::Script::ScriptError;
using Corvane::Script::ScriptFunction;
using Corvane::Script::ScriptHost;
using Corvane::Script::ScriptObject;

namespace {

// An envelope the script made: it owns it until it hands it to a send.
const char* const kEnvelope = "MsgBase";
// An envelope a handler receives: the transport's, lent for the call.
const char* const kReceived = "MsgBase.Received";
// The key names the element type, while the script sees the class as plain EventMsgPool.
const char* const kPool = "EventMsgPool<MsgBase>";

// A script object holds its content by shared pointer, but a send needs the handle itself. This
// holder lets TakeEnvelope move the handle out and leave an empty one behind.
struct OwnedEnvelope {
  MsgBase::Handle handle;
};

// The range is checked before the cast, which would otherwise turn -1 into 4294967295 and
// 4294967296 into 0, both of them valid ids of other messages.
uint32_t MessageId(ScriptCall& c, int i) {
  const int64_t id = c.Integer(i);
  if (id < 0 || id > std::numeric_limits<uint32_t>::max()) c.Fail("the message id " + std::to_string(id) + " is out of range");
  return static_cast<uint32_t>(id);
}

// The envelope of argument i, taken out of its userdata (which reads as gone from
// now on) for a send.
MsgBase::Handle TakeEnvelope(ScriptCall& c, int i) {
  ScriptObject& o = c.Object(i);
  // Tested first because both classes show the name MsgBase: the general check below would report
  // that a MsgBase is needed and a MsgBase was given.
  if (o.Class().Key() == kReceived) c.Fail("a received envelope cannot be sent; make one with MsgBase.CreateMsgBase");
  if (o.Class().Key() != kEnvelope) c.Fail("argument " + std::to_string(i + 1) + " must be a MsgBase (got " + o.Class().Name() + ")");
  // The cast is valid because of the key checks above: objects of this class are created in
  // CreateMsgBase, from an OwnedEnvelope.
  auto holder = std::static_pointer_cast<OwnedEnvelope>(o.Ref().Take());
  // A second send of the same envelope ends here, as the first one has emptied it.
  if (!holder || !holder->handle) throw ScriptError(o.GoneText() + " (it was sent already)");
  return std::move(holder->handle);
}

// A handler on a link's pool: the script function gets the envelope for the
// length of the call. Made from the one ScriptFunction of the Lua function, so the
// handler removed from Lua equals the one added.
NetWorkManagerBase::MsgAction NetAction(const std::shared_ptr<ScriptFunction>& fn) {
  // The raw pointer is the identity by which two delegates compare equal. The captured shared
  // pointer keeps the function alive as long as the delegate, so that address cannot pass to
  // another function meanwhile.
  return NetWorkManagerBase::MsgAction(fn.get(), [fn](MsgBase* msg, void*) {
    if (msg == nullptr) {
      // The script function gets two arguments in either case, here both nil.
      fn->Call({Corvane::Script::Value{}, Corvane::Script::Value{}});
      return;
    }
    // The loan lasts until this scope ends, also when the call throws. A handler that needs the
    // data later must take it with Deserialize, whose result is a copy.
    BorrowScope lent(kReceived, msg);
    fn->Call({lent.Object(), Corvane::Script::Value{}});
  });
}

// Gives both envelope classes the same members. The function passed in turns the class's own
// object type into the MsgBase behind it, and is where a sent envelope is refused.
template <class T>
void AddEnvelopeMembers(ScriptClass& cls, MsgBase& (*envelope)(T&)) {
  cls.template Property<T>("Id", [envelope](ScriptCall& c, T& e) { return c.Push(int64_t{envelope(e).MsgHead().m_msgid}); });
  cls.template Method<T>("Deserialize", [envelope](ScriptCall& c, T& e) {
    const std::string name = c.String(0);
    const google::protobuf::Descriptor* d = ScriptMessages::Find(name);
    if (d == nullptr) c.Fail("no message type named '" + name + "'");
    MsgBase& msg = envelope(e);
    // A body that is already there is not parsed again, so repeated calls, or several handlers of
    // one message, each get their own copy of the same body.
    if (msg.MsgBody() == nullptr) {
      const Corvane::MessageType type = Corvane::MessageType::FromDescriptor(d);
      // A name that cannot be a body is an error in the script and raises one, while data that
      // does not parse as that type gives nil, which the script can test for.
      if (!type) c.Fail("'" + name + "' is not a body type");
      if (!msg.Deserialize(type)) return c.PushNil();
    }
    const google::protobuf::Message* body = msg.MsgBody();
    // The body may have been parsed earlier as another type. Asking for a different one then gives
    // nil instead of a message of the wrong type.
    if (body == nullptr || body->GetDescriptor() != d) return c.PushNil();
    // The copy outlives the envelope, which ends with the handler's call or with a send.
    std::shared_ptr<google::protobuf::Message> copy(body->New());
    copy->CopyFrom(*body);
    return c.Push(ScriptMessages::Own(std::move(copy)));
  });
}

// Each member of an owned envelope passes through here, so using one after its send raises a
// script error instead of dereferencing an empty handle.
MsgBase& OwnedBody(OwnedEnvelope& e) {
  if (!e.handle) throw ScriptError("MsgBase: the object is gone (it was sent already)");
  return *e.handle;
}
MsgBase& Itself(MsgBase& e) { return e; }

// Adds the members common to both links. T must be the concrete link class, the type the untyped
// pointer is cast back to; going through the base class could give a wrong address.
template <class T>
void AddLinkMembers(ScriptClass& cls) {
  cls.template Property<T>(
      "Account", [](ScriptCall& c, T& m) { return c.Push(m.Account()); },
      [](ScriptCall& c, T& m) { m.Account(c.String(0)); });
  cls.template Property<T>(
      "IsAutoPing", [](ScriptCall& c, T& m) { return c.Push(m.IsAutoPing()); },
      [](ScriptCall& c, T& m) { m.IsAutoPing(c.Boolean(0)); });
  cls.template Property<T>("EventMsgPool", [](ScriptCall& c, T&) {
    return c.Push(c.Self().Ref().Child(kPool, [](void* p) -> void* { return &static_cast<T*>(p)->EventMsgPool(); }));
  });
  cls.template Method<T>("StopAutoConnect", [](ScriptCall&, T& m) {
    m.StopAutoConnect();
    return 0;
  });
  cls.template Property<T>("LastActiveTime", [](ScriptCall& c, T& m) {
    // Seconds as a floating-point number, so 1500 ms reads as 1.5. They count from the epoch of
    // the link's own clock, which makes them useful for differences more than as a date.
    const auto since = m.LastActiveTime().time_since_epoch();
    return c.Push(std::chrono::duration<double>(since).count());
  });
  cls.template Property<T>("GameDelay", [](ScriptCall& c, T& m) { return c.Push(int64_t{m.GameDelay().Value()}); });
}

// Pushes a part of the object, or nil when the part does not exist at this moment, so the script
// can test for it. The function part must find the pointer from the parent it is given, not
// capture one, because the reference keeps the function.
template <class F>
int PushPartOrNil(ScriptCall& c, const char* cls, bool present, F part) {
  if (!present) return c.PushNil();
  return c.Push(c.Self().Ref().Child(cls, std::move(part)));
}

void RegisterLinks(ScriptHost& host) {
  using Corvane::KcpNetWorkManager;
  using Corvane::NetWorkManagerComponent;
  using Corvane::TcpNetWorkManager;
  host.AddStatic("NetWorkManagerComponent", "Instance", [](ScriptCall& c) {
    // Passes a way to look the instance up instead of its current address.
    return c.Push(ObjectRef::Resolve("NetWorkManagerComponent",
                                     [] { return static_cast<void*>(NetWorkManagerComponent::Instance()); }));
  });
  host.DefineClass("NetWorkManagerComponent", "NetWorkManagerComponent")
      .Property<NetWorkManagerComponent>("TcpNetWorkManager",
                                         [](ScriptCall& c, NetWorkManagerComponent& n) {
                                           return PushPartOrNil(c, "TcpNetWorkManager", n.TcpNetWorkManager() != nullptr,
                                                                [](void* p) -> void* {
                                                                  return static_cast<NetWorkManagerComponent*>(p)->TcpNetWorkManager();
                                                                });
                                         })
      .Property<NetWorkManagerComponent>("KcpNetWorkManager", [](ScriptCall& c, NetWorkManagerComponent& n) {
        return PushPartOrNil(c, "KcpNetWorkManager", n.KcpNetWorkManager() != nullptr, [](void* p) -> void* {
          return static_cast<NetWorkManagerComponent*>(p)->KcpNetWorkManager();
        });
      });

  ScriptClass& tcp = host.DefineClass("TcpNetWorkManager", "TcpNetWorkManager");
  AddLinkMembers<TcpNetWorkManager>(tcp);
  // The envelope is taken before the send begins, so it is used up whatever the send returns.
  // Trying again needs a new one from CreateMsgBase.
  tcp.Method<TcpNetWorkManager>("SendLockMsg",
                                [](ScriptCall& c, TcpNetWorkManager& m) { return c.Push(m.SendLockMsg(TakeEnvelope(c, 0))); })
      .Method<TcpNetWorkManager>("SendReplyMsg",
                                 [](ScriptCall& c, TcpNetWorkManager& m) { return c.Push(m.SendReplyMsg(TakeEnvelope(c, 0))); })
      .Property<TcpNetWorkManager>("TcpPeer", [](ScriptCall& c, TcpNetWorkManager& m) {
        return PushPartOrNil(c, "TcpPeer", m.TcpPeer() != nullptr,
                             [](void* p) -> void* { return static_cast<TcpNetWorkManager*>(p)->TcpPeer(); });
      });
  host.DefineClass("TcpPeer", "TcpPeer").Method<Corvane::TcpPeer>("IsConnected", [](ScriptCall& c, Corvane::TcpPeer& p) {
    return c.Push(p.IsConnected());
  });

  ScriptClass& kcp = host.DefineClass("KcpNetWorkManager", "KcpNetWorkManager");
  AddLinkMembers<KcpNetWorkManager>(kcp);
  kcp.Property<KcpNetWorkManager>("KcpPeer",
                                  [](ScriptCall& c, KcpNetWorkManager& m) {
                                    return PushPartOrNil(c, "KcpPeer", m.KcpPeer() != nullptr, [](void* p) -> void* {
                                      return static_cast<KcpNetWorkManager*>(p)->KcpPeer();
                                    });
                                  })
      .Method<KcpNetWorkManager>("StartConnect",
                                 [](ScriptCall& c, KcpNetWorkManager& m) {
                                   const std::string ip = c.String(0);
                                   const int64_t port = c.Integer(1);
                                   // Checked while still 64 bits wide, before the cast to int.
                                   // Both 0 and 65535 are accepted.
                                   if (port < 0 || port > 65535) c.Fail("the port " + std::to_string(port) + " is out of range");
                                   m.StartConnect(ip, static_cast<int>(port), c.String(2));
                                   return 0;
                                 })
      .Method<KcpNetWorkManager>("DisConnect",
                                 [](ScriptCall&, KcpNetWorkManager& m) {
                                   m.DisConnect();
                                   return 0;
                                 })
      .Method<KcpNetWorkManager>("KcpSend", [](ScriptCall& c, KcpNetWorkManager& m) {
        // The envelope is used up here too, but unlike the TCP sends this one gives the script no
        // result.
        m.KcpSend(TakeEnvelope(c, 0));
        return 0;
      });
  // Has no members; the class is there so that the link's KcpPeer property can return an object
  // the script can tell from nil.
  host.DefineClass("KcpPeer", "KcpPeer");

  using Pool = NetWorkManagerBase::MsgPool;
  host.DefineClass(kPool, "EventMsgPool")
      .Method<Pool>("AddEvent",
                    [](ScriptCall& c, Pool& pool) {
                      pool.AddEvent(MessageId(c, 0), NetAction(c.Function(1)));
                      return 0;
                    })
      .Method<Pool>("RemoveEvent", [](ScriptCall& c, Pool& pool) {
        // The delegate built here serves only for comparison with the stored ones. The script must
        // pass the same function value it added, since a second closure with the same text may be
        // a different function.
        pool.RemoveEvent(MessageId(c, 0), NetAction(c.Function(1)));
        return 0;
      });
}

void RegisterEnvelopes(ScriptHost& host) {
  AddEnvelopeMembers<OwnedEnvelope>(host.DefineClass(kEnvelope, "MsgBase"), &OwnedBody);
  AddEnvelopeMembers<MsgBase>(host.DefineClass(kReceived, "MsgBase"), &Itself);
  host.AddStatic("MsgBase", "CreateMsgBase", [](ScriptCall& c) {
    const uint32_t id = MessageId(c, 0);
    // No type is given, so a message of any schema type is accepted. The envelope gets its own
    // copy, and later changes to the script's message do not reach it.
    std::shared_ptr<google::protobuf::Message> body = ScriptMessages::CopyOf(c, 1);
    auto holder = std::make_shared<OwnedEnvelope>(OwnedEnvelope{MsgBase::CreateMsgBase(id, std::move(body))});
    return c.Push(ObjectRef::Own(kEnvelope, std::move(holder)));
  });
  host.AddStatic("IdGenerater", "GenerateId", [](ScriptCall& c) { return c.Push(int64_t{Corvane::IdGenerater::GenerateId()}); });
  // Each member becomes an integer constant under its own name, so the script can pass NetMsgEnum
  // values as the ids of AddEvent, RemoveEvent and CreateMsgBase.
  for (const Corvane::NetMsgEnumMember& m : Corvane::kNetMsgEnumMembers) {
    host.SetConstant("NetMsgEnum", std::string(m.name), int64_t{Corvane::ToId(m.value)});
  }
}

}  // namespace

void ScriptNetBindings::Register(ScriptHost& host) {
  RegisterLinks(host);
  RegisterEnvelopes(host);
}

}  // namespace GameMain
