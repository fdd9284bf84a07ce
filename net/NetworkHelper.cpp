/*
 * Builds endpoints from a host and port or from one joined text.
 */
#include "net/NetworkHelper.h"

#include <charconv>
#include <stdexcept>

namespace Corvane {

IPEndPoint NetworkHelper::ToIPEndPoint(const std::string& host, int port) { return IPEndPoint(host, port); }

IPEndPoint NetworkHelper::ToIPEndPoint(const std::string& address) {
  // The last colon is the separator because an IPv6 host has colons itself: "::1:5000" gives "::1"
  // and 5000.
  const auto colon = address.rfind(':');
  if (colon == std::string::npos) throw std::invalid_argument("no port in address: " + address);
  std::string host = address.substr(0, colon);
  // "[::1]:5000" is the usual way of writing an IPv6 endpoint.
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  const std::string portText = address.substr(colon + 1);
  std::int32_t port = 0;
  const auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
  // from_chars stops at the first non-digit without an error, so the end test is what rejects
  // "5000x"; a number too large for 32 bits sets ec.
  if (ec != std::errc() || end != portText.data() + portText.size() || portText.empty()) {
    throw std::invalid_argument("port is not a number: " + address);
  }
  return ToIPEndPoint(host, port);
}

}  // namespace Corvane
