/*
 * Checks a factory that maps keys to classes, and an object base that calls member functions by
 * number with type-erased arguments. Counter lists its callable functions with their ids in
 * NRFCMethods, and its constructor hands itself to RebuildMethodList to make them available.
 * Execute on the object reports only success or failure, while the cached functions also return
 * the result.
 */
#include <gtest/gtest.h>

#include "framework/CTFactoryMethod.h"
#include "framework/NObject.h"

using namespace Corvane;

namespace {
struct Shape {
  virtual ~Shape() = default;
  virtual std::string Kind() const = 0;
};
struct Circle : Shape {
  std::string Kind() const override { return "circle"; }
};
struct Square : Shape {
  std::string Kind() const override { return "square"; }
};
}  // namespace

TEST(CTFactoryMethod, CreatesANewObjectOfTheClassRegisteredLastUnderTheKey) {
  CTFactoryMethod<Shape, std::string> factory;
  EXPECT_TRUE(factory.RegisterClass<Circle>("shape"));
  EXPECT_EQ(factory.CreateObject("shape")->Kind(), "circle");
  // Registering under a key in use succeeds and replaces Circle, so both objects created next are
  // squares.
  EXPECT_TRUE(factory.RegisterClass<Square>("shape"));
  auto a = factory.CreateObject("shape");
  auto b = factory.CreateObject("shape");
  EXPECT_EQ(a->Kind(), "square");
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(factory.CreateObject("never"), nullptr);
  factory.RegisterClass<Circle>("c");
  factory.UnRegisterClass("shape");
  // Removing a key that was never registered has to pass without an error.
  factory.UnRegisterClass("absent");
  EXPECT_EQ(factory.CreateObject("shape"), nullptr);
  EXPECT_NE(factory.CreateObject("c"), nullptr);
  factory.UnRegisterAllClass();
  EXPECT_EQ(factory.CreateObject("c"), nullptr);
}

namespace {
class Counter : public NObject {
 public:
  // Called from the constructor of the class itself, where this has the type whose NRFCMethods
  // list is meant.
  Counter() { RebuildMethodList(this); }
  void Add(int amount) { total += amount; }
  std::string Say(const std::string& text) const { return "said " + text; }
  // A function taking a span of std::any receives the arguments undivided and unpacks them itself;
  // any_cast throws if one is not an int.
  int Sum(std::span<const std::any> values) {
    int sum = 0;
    for (const auto& v : values) sum += std::any_cast<int>(v);
    return sum;
  }
  void Fail() { throw std::runtime_error("inside"); }
  static std::vector<NRFC::Method<Counter>> NRFCMethods() {
    return {NRFC::Mark<&Counter::Add>(1), NRFC::Mark<&Counter::Say>(2), NRFC::Mark<&Counter::Sum>(3),
            NRFC::Mark<&Counter::Fail>(4)};
  }
  int total = 0;
};

class Twice : public Counter {
 public:
  Twice() { RebuildMethodList(this); }  // its id 1 repeats one of Counter's
  static std::vector<NRFC::Method<Twice>> NRFCMethods() { return {NRFC::Mark<&Twice::Own>(1)}; }
  void Own() {}
};
}  // namespace

TEST(NObject, ExecutesMarkedFunctionsWhoseArgumentsFit) {
  Counter counter;
  EXPECT_EQ(counter.Id(), 0u);
  EXPECT_TRUE(counter.Execute(1, {std::any(5)}));
  EXPECT_EQ(counter.total, 5);
  EXPECT_TRUE(counter.Execute(2, {std::any(std::string("hi"))}));

  const std::vector<std::pair<int32_t, std::vector<std::any>>> refused = {
      {9, {std::any(1)}},                    // no function has that id
      {1, {std::any(std::string("text"))}},  // wrong type
      {1, {}},                               // wrong count
      {1, {std::any(1), std::any(2)}},
      {1, {std::any(1.5)}},
      {4, {}},                               // error inside the function
  };
  // Every misfit comes back as false, even the exception thrown inside Fail, and none reaches Add,
  // so the total stays 5. The double 1.5 is not converted to int.
  for (const auto& [id, args] : refused) EXPECT_FALSE(counter.Execute(id, args)) << id;
  EXPECT_EQ(counter.total, 5);
}

TEST(NObject, CachedFunctionsReturnResultsAndPassWholeArrays) {
  Counter counter;
  const auto& funcs = counter.CachedFuncs();
  // std::any keeps the exact type it was given, so the text is wrapped as std::string; a bare
  // literal would be stored as a const char pointer.
  EXPECT_EQ(std::any_cast<std::string>(funcs.at(2).Execute(std::vector<std::any>{std::string("x")})), "said x");
  EXPECT_EQ(std::any_cast<int>(funcs.at(3).Execute(std::vector<std::any>{1, 2, 3})), 6);
  // Failure shows as a std::any without a value, be it a wrong argument type, an exception inside
  // the function or a default-made CachedFunc that has no function at all.
  EXPECT_FALSE(funcs.at(2).Execute(std::vector<std::any>{42}).has_value());
  EXPECT_FALSE(funcs.at(4).Execute({}).has_value());
  EXPECT_FALSE(CachedFunc().Execute({}).has_value());
  EXPECT_EQ(funcs.at(1).Object(), &counter);
  // Through NObject, an array-taking function gets its array as the one argument.
  EXPECT_TRUE(counter.Execute(3, {std::any(std::vector<std::any>{4, 5})}));
  EXPECT_FALSE(counter.Execute(3, {std::any(4), std::any(5)}));
}

TEST(NObject, DuplicateIdsMakeConstructionFail) { EXPECT_THROW(Twice(), CorvaneException); }
