#pragma once
// The file descriptors of the ten game schemas, one holder per schema file. They
// serve reflection (script bindings, diagnostic text); encoding never needs them.
#include <google/protobuf/descriptor.h>

#include <array>

namespace Corvane {

using FileDescriptorPtr = const google::protobuf::FileDescriptor*;

struct CommonReflection { static FileDescriptorPtr Descriptor(); };
struct LockstepReflection { static FileDescriptorPtr Descriptor(); };
struct RoomReflection { static FileDescriptorPtr Descriptor(); };
struct MatchingReflection { static FileDescriptorPtr Descriptor(); };
struct UserReflection { static FileDescriptorPtr Descriptor(); };
struct LoginReflection { static FileDescriptorPtr Descriptor(); };
struct ShopReflection { static FileDescriptorPtr Descriptor(); };
struct MailReflection { static FileDescriptorPtr Descriptor(); };
struct RankReflection { static FileDescriptorPtr Descriptor(); };
struct GmReflection { static FileDescriptorPtr Descriptor(); };

// All ten, dependencies before the files that import them.
std::array<FileDescriptorPtr, 10> ProtocolFiles();

}  // namespace Corvane
