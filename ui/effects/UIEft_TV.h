#pragma once
// The old-television screen of matchmaking: while matching it flicks through
// pictures at random intervals (a distortion burst at each swap, a sound and a new
// random name beneath); Close_St clears the final picture, CloseTvChange stops.
#include <memory>
#include <vector>

#include "platform/host/assets/Sprite.h"
#include "platform/host/ui/Image.h"
#include "ui/effects/UIEftBase.h"
#include "ui/effects/UIEft_TVName.h"

namespace Corvane {

class UIEft_TV : public UIEftBase {
 public:
  enum class EEFT_TV { E_Idle = 0, E_Matching = 1, E_Close = 2 };
  using Picture = std::shared_ptr<Host::Sprite>;

  static constexpr float FRnd1 = 0.5f;
  static constexpr float FRnd2 = 1.0f;
  static constexpr float FTVACT_DIS = 0.5f;
  static constexpr float FTVACT_RGB = 0.02f;
  static constexpr float TCI = 0.15f;
  static constexpr float FTVACT_DIS2 = 15.0f;
  static constexpr int MatchingSound = 6310;

  float TimeX = 1.0f;
  float Distortion = 5.0f;
  float RGB = 0.02f;

  Host::Material* Mat() override;

  void Idle_St(const Picture& picture);
  void Matching_St(std::vector<Picture> pictures);
  void Close_St(const Picture& picture);
  void CloseTvChange();
  void SetRndSp();
  Host::Sequence& ChangeImage(const Picture& picture);

  EEFT_TV State() const { return m_etv; }
  Corvane::UIEft_TVName* UIEft_TVName() const { return m_UIEft_TVName.Get(); }
  void UIEft_TVName(Corvane::UIEft_TVName* name) { m_UIEft_TVName = name; }

 protected:
  void Update() override;

 private:
  void SetNormal(const Picture& picture);
  Host::Tween& MakeDistortion(float to);

  Host::Handle<Host::Image> m_Img;
  std::vector<Picture> m_Ls_Sps;
  EEFT_TV m_etv = EEFT_TV::E_Idle;
  Host::Handle<Corvane::UIEft_TVName> m_UIEft_TVName;
};

}  // namespace Corvane
