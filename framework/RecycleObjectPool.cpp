#include "framework/RecycleObjectPool.h"

namespace Corvane::detail {

namespace {
std::string WithoutNamespaces(std::string_view name) {
  // The last "::" outside template arguments starts the plain name.
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    if (name[i] == '>') --depth;
    if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
  }
  return std::string(name.substr(start));
}
}  // namespace

std::string PoolName(const std::string& className) {
  const std::string plain = WithoutNamespaces(className);
  const size_t open = plain.find('<');
  if (open == std::string::npos) return plain;
  // The first argument ends at the first comma or closing bracket at its own depth.
  int depth = 0;
  size_t end = open + 1;
  for (; end < plain.size(); ++end) {
    if (plain[end] == '<') ++depth;
    if (plain[end] == '>' && depth-- == 0) break;
    if (plain[end] == ',' && depth == 0) break;
  }
  std::string argument = plain.substr(open + 1, end - open - 1);
  while (!argument.empty() && argument.front() == ' ') argument.erase(argument.begin());
  const std::string argumentName = WithoutNamespaces(argument);
  return plain.substr(0, open) + argumentName.substr(0, argumentName.find('<'));
}

}  // namespace Corvane::detail
