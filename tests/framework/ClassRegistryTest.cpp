/*
 * Tests the run-time class handles: their names, their base-class relations and the creation of
 * objects through them. The sample classes live in a named namespace because the qualified name is
 * part of what is checked.
 */
#include "framework/ClassRegistry.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace Game::Units {
struct Base {
  virtual ~Base() = default;
};
struct Derived : Base {};
struct Abstract : Base {
  virtual void F() = 0;
};
struct NoDefault : Base {
  explicit NoDefault(int) {}
};
struct Unrelated {
  virtual ~Unrelated() = default;
};
}  // namespace Game::Units

namespace {
using namespace Corvane;
using namespace Game::Units;

TEST(ClassRegistry, NamesAreNamespaceQualified) {
  EXPECT_EQ(ClassOf<Derived>().FullName(), "Game::Units::Derived");
  EXPECT_EQ(ClassOf<Derived>().Name(), "Derived");
  EXPECT_EQ(ClassRegistry::FindByName("Game::Units::Derived"), &ClassOf<Derived>());
  EXPECT_EQ(ClassRegistry::Find(typeid(Derived)), &ClassOf<Derived>());
  // Const is ignored, and a class has one handle, so handles can be compared by address.
  EXPECT_EQ(&ClassOf<const Derived>(), &ClassOf<Derived>());
}

TEST(ClassRegistry, KnowsBaseClasses) {
  EXPECT_TRUE(ClassOf<Derived>().IsA<Base>());
  EXPECT_TRUE(ClassOf<Derived>().IsA<Derived>());
  EXPECT_FALSE(ClassOf<Base>().IsA<Derived>());
  EXPECT_FALSE(ClassOf<Unrelated>().IsA<Base>());
  EXPECT_FALSE(ClassOf<int>().IsA<Base>());
}

TEST(ClassRegistry, CreatesByIdentity) {
  std::unique_ptr<Base> made = ClassOf<Derived>().CreateAs<Base>();
  ASSERT_NE(made, nullptr);
  // On a reference to a polymorphic class, typeid gives the dynamic type, here Derived.
  const Base& ref = *made;
  EXPECT_EQ(typeid(ref), typeid(Derived));
  EXPECT_TRUE(IsExactly<Derived>(*made));
  EXPECT_FALSE(IsExactly<Base>(*made));

  // Unrelated is refused because it is no Base, with bad_cast. Abstract and NoDefault cannot be
  // default-constructed at all, which raises the other exception type.
  EXPECT_THROW(ClassOf<Unrelated>().CreateAs<Base>(), std::bad_cast);
  EXPECT_FALSE(ClassOf<Abstract>().CanCreate());
  EXPECT_TRUE(ClassOf<Abstract>().IsAbstract());
  EXPECT_THROW(ClassOf<Abstract>().CreateAs<Base>(), CorvaneException);
  EXPECT_THROW(ClassOf<NoDefault>().CreateAs<Base>(), CorvaneException);
}

}  // namespace
