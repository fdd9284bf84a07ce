#pragma once
// Builds the example address book's person and a ping each frame, showing that
// records build and encode.
#include <memory>
#include <string>

#include "protocol/SteamBuffer.h"
#include "protocol/proto/addressbook.pb.h"

namespace Corvane::FeatureScenes {

// The example schema's file descriptor, held as the game schemas' are.
struct AddressbookReflection {
  static const google::protobuf::FileDescriptor* Descriptor() { return Person::descriptor()->file(); }
};

class TestProtobuf {
 public:
  // The scene's start: the person built, "Success" logged, a 128-byte stream made.
  std::string Start();
  // A ping holding the Unix time in seconds, built and dropped.
  int64_t Update();
  const Person& SamplePerson() const { return m_Person; }

 private:
  Person m_Person;
  std::unique_ptr<SteamBuffer> m_Stream;
};

}  // namespace Corvane::FeatureScenes
