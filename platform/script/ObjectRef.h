#pragma once
// How a bound object reaches its host object. Three kinds:
// - owned: the reference holds the object (a message or envelope the script made);
// - resolved: the object is found again at every access (modules, components, the
//   parts of another object), so one that is gone reads as null instead of dangling;
// - borrowed: a pointer valid for the length of one call into the script; the
//   BorrowScope that lends it clears it when the call returns.
// Every access says whether it reads or writes. Most resolvers give the same object
// either way; a part that exists only once written (a message's unset sub-message)
// resolves to a read-only stand-in for reads and is made for writes, and a write
// through a part is a write through each of its parents.
// The class is named by its key on the script host; pushing the reference makes a
// full userdata of that class.
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Corvane::Script {

enum class Access { Read, Write };

class ObjectRef {
 public:
  using Resolver = std::function<void*(Access)>;
  using Projection = std::function<void*(void* parent, Access)>;

  ObjectRef() = default;

  static ObjectRef Own(std::string cls, std::shared_ptr<void> object);
  // Found the same way for reads and writes.
  static ObjectRef Resolve(std::string cls, std::function<void*()> resolver);
  static ObjectRef Resolve(std::string cls, Resolver resolver);

  // A part of this object, found through it at every access (null while this object
  // is gone). The part keeps this reference, so an owned root lives as long as it.
  // This object is resolved with the access the part is.
  ObjectRef Child(std::string cls, std::function<void*(void*)> project) const;
  ObjectRef Child(std::string cls, Projection project) const;

  // The host object, or null when it is gone. What a read gives must not be
  // written through.
  void* Get(Access access) const;
  const std::string& Class() const noexcept { return m_Class; }
  bool Empty() const noexcept { return m_Class.empty(); }
  bool IsOwned() const noexcept { return static_cast<bool>(m_Owned); }
  const std::shared_ptr<void>& Owned() const noexcept { return m_Owned; }

  // Takes an owned object out of the reference, which reads as gone afterwards;
  // null for other kinds.
  std::shared_ptr<void> Take() { return std::exchange(m_Owned, nullptr); }

 private:
  friend class BorrowScope;
  std::string m_Class;
  std::shared_ptr<void> m_Owned;
  Resolver m_Resolver;
  std::shared_ptr<void*> m_Borrowed;
};

// Lends an object for one call: Object() is what to pass; every reference made from
// it reads as gone once the scope ends.
class BorrowScope {
 public:
  BorrowScope(std::string cls, void* object);
  ~BorrowScope() { *m_Slot = nullptr; }
  BorrowScope(const BorrowScope&) = delete;
  BorrowScope& operator=(const BorrowScope&) = delete;

  ObjectRef Object() const;

 private:
  std::string m_Class;
  std::shared_ptr<void*> m_Slot;
};

}  // namespace Corvane::Script
