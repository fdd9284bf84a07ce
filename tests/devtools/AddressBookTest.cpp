// The example schema encodes as proto3 promises: the scene's person, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "protocol/proto/addressbook.pb.h"

namespace {

// Encodes and reads back messages of the address book schema, and checks the schema's names and
// numbers through its descriptor. The first two tests share this person: its fields give the 30
// bytes spelled out in one and the length prefix expected in the other, so a change here must be
// carried into both.
Person ScenePerson() {
  Person person;
  person.set_id(1);
  person.set_name("Foo");
  person.set_email("foo@bar.com");
  person.add_phones()->set_number("5555-a");
  return person;
}

TEST(AddressBook, TheScenePersonEncodesToItsKnownBytes) {
  // Each literal is split after its hex escapes because a following hex digit would join the
  // escape: "\x03" and "Foo" written together would read as \x03F. The lengths add up to 5 + 2 +
  // 13 + 10 = 30.
  const std::string expected =
      std::string("\x0a\x03" "Foo", 5) +            // 1 name
      std::string("\x10\x01", 2) +                  // 2 id
      std::string("\x1a\x0b" "foo@bar.com", 13) +   // 3 email
      std::string("\x22\x08\x0a\x06" "5555-a", 10);  // 4 phones: number, type MOBILE left out
  EXPECT_EQ(ScenePerson().SerializeAsString(), expected);
}

TEST(AddressBook, ABookOfPeopleRoundTripsWithPhoneTypes) {
  AddressBook book;
  *book.add_people() = ScenePerson();
  Person& second = *book.add_people();
  second.set_name("Bar");
  second.set_id(-7);
  auto* work = second.add_phones();
  work->set_number("1");
  // WORK is not the default value, so unlike MOBILE it is written to the bytes and has to survive
  // the round trip.
  work->set_type(Person::WORK);

  const std::string bytes = book.SerializeAsString();
  // people (1) is length-delimited: the first person's 30 bytes follow 0a 1e.
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(0, 2), std::string("\x0a\x1e", 2));

  AddressBook back;
  ASSERT_TRUE(back.ParseFromString(bytes));
  ASSERT_EQ(back.people_size(), 2);
  EXPECT_EQ(back.people(0).email(), "foo@bar.com");
  EXPECT_EQ(back.people(1).id(), -7);
  EXPECT_EQ(back.people(1).phones(0).type(), Person::WORK);
}

TEST(AddressBook, TheDescriptorNamesTheSchemaAsWritten) {
  const auto* file = Person::descriptor()->file();
  EXPECT_EQ(file->name(), "addressbook.proto");
  EXPECT_EQ(file->package(), "");
  EXPECT_EQ(Person::PhoneType_descriptor()->FindValueByName("HOME")->number(), 1);
  EXPECT_EQ(Person::descriptor()->FindFieldByName("phones")->number(), 4);
}

}  // namespace
