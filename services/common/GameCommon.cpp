/*
 * Answers common game questions from the configuration tables: ranks and their colours, permitted
 * and random names, props, skins, sprites and texts; it also opens alerts and delays actions.
 * Table manager, resources, colours, random source and alert opener can each be set in a member,
 * with a default used otherwise. Many results are pointers to table rows, so they should not be
 * kept across Reset, which lets go of the tables.
 */
#include "services/common/GameCommon.h"

#include <cstdio>
#include <random>
#include <stdexcept>

#include "platform/host/engine/Engine.h"
#include "platform/host/tween/TweenManager.h"
#include "services/config/ConfigManagerComponent.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "services/resources/TableManagerComponent.h"
#include "services/tables/Table_Extension.h"

namespace Corvane {

GameCommon& GameCommon::Instance() {
  static GameCommon instance;
  return instance;
}

void GameCommon::Reset() {
  m_Name_Table.reset();
  m_Skin_Table.reset();
  m_Pic_Table.reset();
  m_Head_Table.reset();
  m_Prop_Table.reset();
  m_Rank_Table.reset();
  m_Gift_Table.reset();
  m_Text_Table.reset();
  m_Pinbi_Table.reset();
  m_PropShop_Table.reset();
  // Its entries point to rows of the shop, prop and skin tables, so the list has to go when they
  // do.
  m_Ls_AllShopSkin.clear();
  m_GoldShop_Table.reset();
}

TableManager* GameCommon::Tables() const {
  return m_Tables ? m_Tables : TableManagerComponent::Instance()->TableManager();
}

ResourcesManagerMoudle* GameCommon::Resources() const {
  return m_Resources ? m_Resources : ResourcesManagerComponent::Instance()->ResourcesManagerMoudle();
}

const ColorAsset* GameCommon::Colours() const {
  return m_Colours ? m_Colours() : ConfigManagerComponent::Instance()->GetColorAsset().get();
}

// Walks the list for the sign of istar from its far end and returns the first row whose threshold
// is reached, which needs lists that run outwards from zero. With upward thresholds 1, 5 and 10, a
// count of 7 skips 10 and gives the row at 5. Null without a table or when no threshold is
// reached.
Rank_Row* GameCommon::GetRankRowByStar(int istar) {
  auto ranks = Rank_Table();
  if (!ranks) return nullptr;
  if (istar == 0) return ranks->NoGrade_Row();
  const auto& list = istar > 0 ? ranks->Ls_Upward() : ranks->Ls_Down();
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (istar > 0 ? (*it)->star <= istar : (*it)->star >= istar) return *it;
  return nullptr;
}

Rank_Row* GameCommon::MakeSettlementAfter(int istar) {
  Rank_Row* r = GetRankRowByStar(istar);
  if (!r) return nullptr;
  if (r->star == 0) return r;
  auto ranks = Rank_Table();
  const auto& list = r->star > 0 ? ranks->Ls_Upward() : ranks->Ls_Down();
  int position = 0;
  while (position < static_cast<int>(list.size()) && list[position] != r) ++position;
  // Settlement moves a rank five rows towards no grade: index 7 becomes 2, and indexes 0 to 4
  // become the no-grade row. On the downward list the same step raises the player.
  int i = position - 5;
  return i < 0 ? ranks->NoGrade_Row() : list[i];
}

// White stands in for a missing row, a missing colour asset and a medal without an entry.
Host::Color GameCommon::GetColorByRank(const Rank_Row* row) {
  const ColorAsset* colours = Colours();
  if (!row || !colours) return Host::Color::White();
  auto it = colours->Dict_Colors.find(row->medals);
  return it == colours->Dict_Colors.end() ? Host::Color::White() : it->second;
}

// Counts UTF-16 units of UTF-8 text by looking at lead bytes only. A Latin letter, a three-byte
// Chinese character and a four-byte emoji give 1 + 1 + 2 = 4. Malformed text is not detected.
int GameCommon::Utf16Length(const std::string& text) {
  int units = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;  // continuation byte
    units += c >= 0xF0 ? 2 : 1;        // four-byte sequences need a surrogate pair
  }
  return units;
}

// Gives 1 for a usable name, -1 for a wrong length and -2 for a blocked word. Eight Chinese
// characters pass although they take 24 bytes, while five emoji count as 10 units and fail.
int GameCommon::CanUseName(const std::string& name) {
  int length = Utf16Length(name);
  if (length < 2 || length > 8) return -1;
  if (HasPinbizi(name)) return -2;
  return 1;
}

// Compares bytes, so case matters and a blocked word counts inside a longer one too. Without the
// table nothing is blocked.
bool GameCommon::HasPinbizi(const std::string& text) {
  auto words = Pinbi_Table();
  if (!words) return false;
  for (const Pinbi_Row* row : words->Ls_Pinbi()) {
    if (!row->text) continue;  // a row without a word blocks nothing
    if (text.find(*row->text) != std::string::npos) return true;
  }
  return false;
}

template <typename Row>
Row* GameCommon::PickRandom(const std::vector<Row*>& rows, const char* what) {
  if (rows.empty()) throw std::out_of_range(std::string("GameCommon: no row to choose for ") + what);
  if (!m_Random) {
    // Static, so the engine is seeded once and the lambda can use it without a capture.
    static std::mt19937_64 engine{std::random_device{}()};
    m_Random = [] { return std::uniform_real_distribution<double>(0.0, 1.0)(engine); };
  }
  // The source has to give values from 0 to 1: with four rows, 0.7 gives 2.8 and so index 2. A
  // value of exactly 1 would give index 4, which the next line brings back to the last row.
  auto index = static_cast<std::size_t>(m_Random() * static_cast<double>(rows.size()));
  return rows[std::min(index, rows.size() - 1)];
}

std::string GameCommon::GetName_Type(int nametype) {
  auto rows = Name_Tb()->GetRowByNameType(nametype);
  return PickRandom(rows, "a name")->text.value_or("");
}

// The type 2 text stands first. C++ leaves open which of the two draws happens first, which
// matters to a random source that replays fixed values.
std::string GameCommon::GetRndName() { return GetName_Type(2) + GetName_Type(1); }

Prop_Row* GameCommon::GetPropById(int id) { return Prop_Table()->GetRowById(id); }

// Props of other types can carry the same link number, so the type is compared as well; 2 and 3
// are Prop_Type_Head and Prop_Type_HeadBorder of GameConstant.
Prop_Row* GameCommon::GetPropByHeadId(int headid) {
  for (auto& row : Prop_Table()->Dict())
    if (row.link == headid && (row.prop_type == 2 || row.prop_type == 3)) return &row;
  return nullptr;
}

Prop_Row* GameCommon::GetPropByLinkId(int linkid, int proptp) {
  for (auto& row : Prop_Table()->Dict())
    if (row.link == linkid && row.prop_type == proptp) return &row;
  return nullptr;
}

// Joins three tables on first use: a shop row links to a prop id, and a prop of type 1 links to a
// skin id. The list is kept until Reset, but an empty one counts as not built and is tried again
// on the next call. Entries can lack a skin row, so users test m_Skin_Row.
const std::vector<Skin_TbInfo>& GameCommon::Ls_AllShopSkin() {
  if (!m_Ls_AllShopSkin.empty()) return m_Ls_AllShopSkin;
  for (auto& shop : PropShop_Table()->Dict()) {
    Prop_Row* prop = GetPropById(shop.link);
    if (prop && prop->prop_type == 1)
      m_Ls_AllShopSkin.push_back(Skin_TbInfo{&shop, prop, Skin_Table()->GetRowById(prop->link)});
  }
  return m_Ls_AllShopSkin;
}

std::vector<Skin_TbInfo> GameCommon::GetShopSkin_ByGameType(int gametype) {
  std::vector<Skin_TbInfo> skins;
  for (const auto& info : Ls_AllShopSkin())
    if (info.m_Skin_Row && info.m_Skin_Row->gametype == gametype) skins.push_back(info);
  return skins;
}

int GameCommon::GetRndSkin(int gametype) {
  return PickRandom(Skin_Table()->GetRowByGameType(gametype), "a skin")->id;
}

// A null list gives an empty result and null rows are skipped; the order is kept.
std::vector<Skin_Row*> GameCommon::GetLsByGameType(const std::vector<Skin_Row*>* rows, int gametype) {
  std::vector<Skin_Row*> out;
  if (!rows) return out;
  for (Skin_Row* row : *rows)
    if (row && row->gametype == gametype) out.push_back(row);
  return out;
}

Skin_Row* GameCommon::GetDefaultSkin(int gametype) {
  auto rows = Skin_Table()->GetRowByGameType(gametype);
  if (rows.empty()) throw std::out_of_range("GameCommon: no skin of game type " + std::to_string(gametype));
  // The default is whichever row the table lists first, so the row order carries meaning.
  return rows.front();
}

std::shared_ptr<Host::Sprite> GameCommon::GetHeadSprite(int headId) {
  const Head_Row* row = Head_Table()->GetRowById(headId);
  return row ? GetSprite(row->picid) : nullptr;
}

// Icons without a sprite are left out, so a position here need not match the position in the icon
// list.
std::vector<std::shared_ptr<Host::Sprite>> GameCommon::GetHeadSprites() {
  std::vector<std::shared_ptr<Host::Sprite>> sprites;
  for (const Head_Row* row : Head_Table()->Ls_Head_Icon())
    if (auto sprite = GetHeadSprite(row->id)) sprites.push_back(std::move(sprite));
  return sprites;
}

// Guards the id arithmetic and the array index of the methods below, which hold only for types 1
// to 4.
void GameCommon::CheckGameType(int gametype) {
  if (gametype < 1 || gametype > 4) throw CorvaneException("not found gametype" + std::to_string(gametype));
}

// The picture row supplies the atlas id and the sprite name; a missing row or atlas gives null.
std::shared_ptr<Host::Sprite> GameCommon::GetAtlasSprite(int picid) {
  const Pic_Row* row = Pic_Table()->GetRowById(picid);
  return row ? GetAtlasSprite(row->atalasid, row->picname.value_or("")) : nullptr;
}

std::shared_ptr<Host::Sprite> GameCommon::GetAtlasSprite(int atlasId, const std::string& spriteName) {
  auto atlas = GetAtalas(atlasId);
  return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

// The interval is appended first, which puts the wait before the callback. Whatever the callback
// captures must stay valid until it runs.
Host::Sequence& GameCommon::DelayAction(float seconds, std::function<void()> callback) {
  return Host::Engine::Current().Tweens().CreateSequence().AppendInterval(seconds).AppendCallback(std::move(callback));
}

std::shared_ptr<Host::Sprite> GameCommon::GetGameName2(int gametype) {
  CheckGameType(gametype);
  // Types 1 to 4 give picture ids 8009 to 8012.
  return GetSprite(8008 + gametype);
}

std::shared_ptr<Host::Sprite> GameCommon::GetGameLogo(int gametype) {
  CheckGameType(gametype);
  // Types 1 to 4 give picture ids 7014 to 7017.
  return GetSprite(7013 + gametype);
}

std::string GameCommon::GetSmallGameName(int gametype) {
  CheckGameType(gametype);
  // The text ids are not consecutive, hence a list: type 3 reads index 2 and gets 62.
  static constexpr int kTexts[] = {43, 44, 62, 63};
  return Table_Extension::GetText(*Text_Table(), kTexts[gametype - 1]);
}

std::string GameCommon::GetMatchingName(int matchingType) {
  // Types other than 2 and 3 fall back to text 64 instead of throwing.
  int id = matchingType == 2 ? 65 : matchingType == 3 ? 66 : 64;
  return Table_Extension::GetText(*Text_Table(), id);
}

std::string GameCommon::Get_M_S_ByS(double seconds) {
  // Whole milliseconds like a time span; the parts are shown without a sign.
  long long ms = static_cast<long long>(seconds * 1000.0 + (seconds >= 0 ? 0.5 : -0.5));
  if (ms < 0) ms = -ms;
  // The rest of a second is dropped, so 125.9 s shows as 02:05. Minutes wrap at 60, so 3600 s
  // shows as 00:00.
  long long total = ms / 1000;
  char text[8];
  std::snprintf(text, sizeof text, "%02lld:%02lld", (total / 60) % 60, total % 60);
  return text;
}

int GameCommon::GetDefaultHeadIcon() {
  const auto& icons = Head_Table()->Ls_Head_Icon();
  // Tested first because front() on an empty vector is undefined.
  if (icons.empty()) throw std::out_of_range("GameCommon: no head icon");
  return icons.front()->id;
}

int GameCommon::GetDefaultBorder() {
  const auto& borders = Head_Table()->Ls_Head_Border();
  if (borders.empty()) throw std::out_of_range("GameCommon: no head border");
  return borders.front()->id;
}

// The opener is asked anew for each message. Without one, or when it gives no window, the three
// methods below drop the message silently.
IAlertWindow* GameCommon::Alert() { return m_OpenAlert ? m_OpenAlert() : nullptr; }

void GameCommon::AlertTextCode(int textId, int code) {
  if (auto* w = Alert()) w->AlertCodeAct(textId, code);
}
void GameCommon::AlertText(int textId) {
  if (auto* w = Alert()) w->AlertAct(textId);
}
void GameCommon::AlertText(const std::string& message) {
  if (auto* w = Alert()) w->AlertAct(message);
}

}  // namespace Corvane
