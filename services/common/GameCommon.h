#pragma once
// The facade through which games, UI and the hot-fix module read the configuration
// tables and the common assets: ranks by stars, the player-name rule, random names
// and skins, shop skins, sprites by asset id, defaults, computer-player ids and
// the alert shortcuts. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/math/Color.h"
#include "platform/host/tween/Sequence.h"
#include "platform/host/assets/SkeletonData.h"
#include "platform/host/assets/Sprite.h"
#include "platform/host/assets/SpriteAtlas.h"
#include "services/config/ColorAsset.h"
#include "services/common/IAlertWindow.h"
#include "services/resources/ResourcesManagerMoudle.h"
#include "services/tables/GoldShop_Table.h"
#include "services/tables/Gift_Table.h"
#include "services/tables/Head_Table.h"
#include "services/tables/Name_Table.h"
#include "services/tables/Pic_Table.h"
#include "services/tables/Pinbi_Table.h"
#include "services/tables/PropShop_Table.h"
#include "services/tables/Prop_Table.h"
#include "services/tables/Rank_Table.h"
#include "services/tables/Skin_Table.h"
#include "services/tables/Skin_TbInfo.h"
#include "services/tables/TableManager.h"
#include "services/tables/Text_Table.h"

namespace Corvane {

class GameCommon {
 public:
  static GameCommon& Instance();

  // Where the facade finds what it reads. Unset, it reads the table manager,
  // resource module and colour asset of the manager components. Each table is
  // looked up on first use and then kept (a reload of the tables is not seen).
  void SetTableManager(TableManager* tables) { m_Tables = tables; }
  void SetResources(ResourcesManagerMoudle* resources) { m_Resources = resources; }
  void SetColorAsset(std::function<const ColorAsset*()> colours) { m_Colours = std::move(colours); }
  void SetAlertWindow(std::function<IAlertWindow*()> open) { m_OpenAlert = std::move(open); }
  // A source of doubles in [0, 1); the shared random source by default.
  void SetRandom(std::function<double()> random) { m_Random = std::move(random); }
  // Forgets every cached table and list.
  void Reset();

  std::shared_ptr<Name_Table> Name_Tb() { return Get(m_Name_Table); }
  std::shared_ptr<Corvane::Skin_Table> Skin_Table() { return Get(m_Skin_Table); }
  std::shared_ptr<Corvane::Pic_Table> Pic_Table() { return Get(m_Pic_Table); }
  std::shared_ptr<Corvane::Head_Table> Head_Table() { return Get(m_Head_Table); }
  std::shared_ptr<Corvane::Prop_Table> Prop_Table() { return Get(m_Prop_Table); }
  std::shared_ptr<Corvane::Rank_Table> Rank_Table() { return Get(m_Rank_Table); }
  std::shared_ptr<Corvane::Gift_Table> Gift_Table() { return Get(m_Gift_Table); }
  std::shared_ptr<Corvane::Text_Table> Text_Table() { return Get(m_Text_Table); }
  std::shared_ptr<Corvane::Pinbi_Table> Pinbi_Table() { return Get(m_Pinbi_Table); }
  std::shared_ptr<Corvane::PropShop_Table> PropShop_Table() { return Get(m_PropShop_Table); }
  std::shared_ptr<Corvane::GoldShop_Table> GoldShop_Table() { return Get(m_GoldShop_Table); }

  // Ranks.
  Rank_Row* GetRankRowByStar(int istar);
  Rank_Row* MakeSettlementAfter(int istar);
  Host::Color GetColorByRank(const Rank_Row* row);

  // Names: -1 for fewer than 2 or more than 8 UTF-16 units, -2 for a blocked word,
  // else 1.
  int CanUseName(const std::string& name);
  bool HasPinbizi(const std::string& text);
  std::string GetName_Type(int nametype);
  std::string GetRndName();

  // Props and shop.
  Prop_Row* GetPropById(int id);
  Prop_Row* GetPropByHeadId(int headid);
  Prop_Row* GetPropByLinkId(int linkid, int proptp);
  const std::vector<Skin_TbInfo>& Ls_AllShopSkin();
  std::vector<Skin_TbInfo> GetShopSkin_ByGameType(int gametype);

  // Skins.
  int GetRndSkin(int gametype);
  static std::vector<Skin_Row*> GetLsByGameType(const std::vector<Skin_Row*>* rows, int gametype);
  Skin_Row* GetDefaultSkin(int gametype);

  // Assets by id; none when the table does not list the id or it does not load.
  std::shared_ptr<Host::Sprite> GetSprite(int assetId) { return GetAsset<Host::Sprite>(assetId); }
  std::shared_ptr<Host::SkeletonData> GetSklDataAsset(int assetId) { return GetAsset<Host::SkeletonData>(assetId); }
  std::shared_ptr<Host::SpriteAtlas> GetAtalas(int assetId) { return GetAsset<Host::SpriteAtlas>(assetId); }
  std::shared_ptr<Host::Sprite> GetHeadSprite(int headId);
  std::vector<std::shared_ptr<Host::Sprite>> GetHeadSprites();
  // The sprite picname in atlas atalasid of the picture row; none when either is missing.
  std::shared_ptr<Host::Sprite> GetAtlasSprite(int picid);
  std::shared_ptr<Host::Sprite> GetAtlasSprite(int atlasId, const std::string& spriteName);
  // Game types 1 to 4; others throw "not found gametype<n>".
  std::shared_ptr<Host::Sprite> GetGameName2(int gametype);
  std::shared_ptr<Host::Sprite> GetGameLogo(int gametype);
  std::shared_ptr<Host::Sprite> GetSprite_Gold() { return GetSprite(7008); }
  std::shared_ptr<Host::Sprite> GetSprite_Diamond() { return GetSprite(7011); }
  std::shared_ptr<Host::Sprite> GetSpriteByPriceType(int pricetype) { return GetSprite(pricetype == 1 ? 7008 : 7011); }

  // Texts.
  std::string GetSmallGameName(int gametype);
  std::string GetMatchingName(int matchingType);
  // "mm:ss": the minutes within the hour and the seconds, two digits each.
  static std::string Get_M_S_ByS(double seconds);

  // Defaults.
  static int GetDefaultGameType() { return 1; }
  static int GetDefaultMatchingType() { return 1; }
  static std::string GetDefaultPwd() { return {}; }
  int GetDefaultHeadIcon();
  int GetDefaultBorder();

  // Computer-controlled players.
  static bool Is_AIPY_Id(std::uint32_t id) { return id >= 100 && id <= 200; }
  static bool Is_AIMONSTER_Id(std::uint32_t id) { return id >= 500 && id <= 900; }
  static bool Is_AI_Id(std::uint32_t id) { return Is_AIPY_Id(id) || Is_AIMONSTER_Id(id); }

  // A sequence on the host's tweens that waits the seconds, then calls back; the
  // caller may stop it.
  static Host::Sequence& DelayAction(float seconds, std::function<void()> callback);

  // Alerts on the shared alert window.
  void AlertTextCode(int textId, int code);
  void AlertText(int textId);
  void AlertText(const std::string& message);

  // The length of a UTF-8 text in UTF-16 units, the unit names are measured in.
  static int Utf16Length(const std::string& text);

 private:
  template <typename T>
  std::shared_ptr<T> Get(std::shared_ptr<T>& cache) {
    if (cache) return cache;
    TableManager* tables = Tables();
    if (!tables) throw CorvaneException("GameCommon has no table manager");
    auto table = tables->FindTable(TableTypeName<T>());
    if (!table) throw CorvaneException("GameCommon: table not registered: " + TableTypeName<T>());
    cache = std::dynamic_pointer_cast<T>(table);
    return cache;
  }
  template <class T>
  std::shared_ptr<T> GetAsset(int assetId) {
    ResourcesManagerMoudle* resources = Resources();
    if (!resources || !resources->GetAssetPackage().Find(assetId)) return nullptr;
    return resources->LoadAssetById<T>(assetId);
  }
  // What was set, else the manager components'.
  TableManager* Tables() const;
  ResourcesManagerMoudle* Resources() const;
  const ColorAsset* Colours() const;
  IAlertWindow* Alert();
  template <typename Row>
  Row* PickRandom(const std::vector<Row*>& rows, const char* what);
  static void CheckGameType(int gametype);

  std::shared_ptr<Name_Table> m_Name_Table;
  std::shared_ptr<Corvane::Skin_Table> m_Skin_Table;
  std::shared_ptr<Corvane::Pic_Table> m_Pic_Table;
  std::shared_ptr<Corvane::Head_Table> m_Head_Table;
  std::shared_ptr<Corvane::Prop_Table> m_Prop_Table;
  std::shared_ptr<Corvane::Rank_Table> m_Rank_Table;
  std::shared_ptr<Corvane::Gift_Table> m_Gift_Table;
  std::shared_ptr<Corvane::Text_Table> m_Text_Table;
  std::shared_ptr<Corvane::Pinbi_Table> m_Pinbi_Table;
  std::shared_ptr<Corvane::PropShop_Table> m_PropShop_Table;
  std::vector<Skin_TbInfo> m_Ls_AllShopSkin;
  std::shared_ptr<Corvane::GoldShop_Table> m_GoldShop_Table;

  TableManager* m_Tables = nullptr;
  ResourcesManagerMoudle* m_Resources = nullptr;
  std::function<const ColorAsset*()> m_Colours;
  std::function<IAlertWindow*()> m_OpenAlert;
  std::function<double()> m_Random;
};

}  // namespace Corvane
