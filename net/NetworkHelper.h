#pragma once
#include <string>

#include "net/IPEndPoint.h"

namespace Corvane {

class NetworkHelper {
 public:
  NetworkHelper() = delete;

  static IPEndPoint ToIPEndPoint(const std::string& host, int port);
  // "host:port", split at the last colon; throws std::invalid_argument without a
  // colon, with a port that is not a decimal number, or with a host that is no address.
  static IPEndPoint ToIPEndPoint(const std::string& address);
};

}  // namespace Corvane
