#include "services/download/DownloadItem.h"

namespace Corvane {

DownloadItem::DownloadItem(std::string url, std::string path) : m_srcUrl(std::move(url)), m_savePath(std::move(path)) {
  const size_t slash = m_srcUrl.find_last_of('/');
  m_fileNameWithoutExt = slash == std::string::npos ? m_srcUrl : m_srcUrl.substr(slash + 1);
  const size_t dot = m_fileNameWithoutExt.find_last_of('.');
  m_fileExt = dot == std::string::npos ? std::string() : m_fileNameWithoutExt.substr(dot);
  m_saveFilePath = m_savePath + "/" + m_fileNameWithoutExt;
}

}  // namespace Corvane
