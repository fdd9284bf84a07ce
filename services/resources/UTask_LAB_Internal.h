#pragma once
// Opens one bundle in the background for an asynchronous bundle load: a new entry
// with count 1, or count + 1 when the bundle is open already.
#include <memory>
#include <string>

#include "services/resources/IAssetHost.h"
#include "services/resources/StepRoutine.h"

namespace Corvane {

class ResourcesManagerMoudle;

class UTask_LAB_Internal : public StepRoutine {
 public:
  UTask_LAB_Internal(ResourcesManagerMoudle& rmm, std::string assetBundleName)
      : m_rmm(rmm), m_assetBundleName(std::move(assetBundleName)) {}

  bool MoveNext() override;
  float Progress() const { return m_Progress; }
  bool Finished() const { return m_Finished; }
  // The file could not be opened; nothing was entered for it.
  bool Failed() const { return m_Failed; }
  // Whether this task added a reference (so a rolled-back load gives it back).
  bool Entered() const { return m_Entered; }
  const std::string& AssetBundleName() const { return m_assetBundleName; }

 private:
  ResourcesManagerMoudle& m_rmm;
  std::string m_assetBundleName;
  std::unique_ptr<IHostRequest<IHostBundle>> m_Request;
  float m_Progress = 0;
  bool m_Started = false;
  bool m_Finished = false;
  bool m_Failed = false;
  bool m_Entered = false;
  int m_WaitFrames = 0;
};

}  // namespace Corvane
