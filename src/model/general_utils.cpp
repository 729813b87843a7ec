/*
 * Makes generals at random. The constructor splits the name texts into lists once, and the single
 * instance serves them to each later draw. createPerson draws a sex and a name from those lists,
 * then an age, and hands the general to RandomGeneral, which splits a total fixed by the grade
 * into three strengths and shuffles points between them. GetName uses the given-name lists alone,
 * without surnames.
 */
#include "model/general_utils.h"

#include <array>
#include <memory>
#include <sstream>

#include "model/game_random.h"
#include "model/general_model.h"
#include "model/text_utils.h"
#include "model/x_utils.h"

namespace orvan {
namespace {

// The name lists are data: the formatter, which measures in bytes, would break them mid-list.
// clang-format off
constexpr char kSingleSurnames[] =
    "赵钱孙李周吴郑王冯陈楮卫蒋沈韩杨朱秦尤许何吕施张孔曹严华金魏陶姜戚谢邹喻柏水窦章云苏潘葛奚范彭郎鲁韦昌马"
    "苗凤花方俞任袁柳酆鲍史唐费廉岑薛雷贺倪汤滕殷罗毕郝邬安常乐于时傅皮卞齐康伍余元卜顾孟平黄和穆萧尹姚邵湛汪祁"
    "毛禹狄米贝明臧计伏成戴谈宋茅庞熊纪舒屈项祝董梁杜阮蓝闽席季麻强贾路娄危江童颜郭梅盛林刁锺徐丘骆高夏蔡田樊胡"
    "凌霍虞万支柯昝管卢莫经房裘缪干解应宗丁宣贲邓郁单杭洪包诸左石崔吉钮龚程嵇邢滑裴陆荣翁荀羊於惠甄麹家封芮羿储"
    "靳汲邴糜松井段富巫乌焦巴弓牧隗山谷车侯宓蓬全郗班仰秋仲伊宫宁仇栾暴甘斜厉戎祖武符刘景詹束龙叶幸司韶郜黎蓟薄"
    "印宿白怀蒲邰从鄂索咸籍赖卓蔺屠蒙池乔阴郁胥能苍双闻莘党翟谭贡劳逄姬申扶堵冉宰郦雍郤璩桑桂濮牛寿通边扈燕冀郏"
    "浦尚农温别庄晏柴瞿阎充慕连茹习宦艾鱼容向古易慎戈廖庾终暨居衡步都耿满弘匡国文寇广禄阙东欧殳沃利蔚越夔隆师巩"
    "厍聂晁勾敖融冷訾辛阚那简饶空曾毋沙乜养鞠须丰巢关蒯相查后荆红游竺权逑盖益桓公仉督晋楚阎法汝鄢涂钦岳帅缑亢况"
    "后有琴归海墨哈谯笪年爱阳佟商牟佘佴伯赏";

// Split at spaces, so the lines must keep their trailing space: adjacent literals are joined, and
// without it the last surname of one line would run into the first of the next.
constexpr char kDoubleSurnames[] =
    "万俟 司马 上官 欧阳 夏侯 诸葛 闻人 东方 赫连 皇甫 尉迟 公羊 澹台 公冶 宗政 濮阳 淳于 单于 太叔 申屠 公孙 仲孙 "
    "轩辕 令狐 锺离 宇文 长孙 慕容 鲜于 闾丘 司徒 司空 丌官 司寇 子车 微生 颛孙 端木 巫马 公西 漆雕 乐正 壤驷 公良 "
    "拓拔 夹谷 宰父 谷梁 段干 百里 东郭 南门 呼延 羊舌 梁丘 左丘 东门 西门 南宫";

constexpr char kManCharacters[] = "刚伟勇毅俊峰强军平保东文辉力明永健世广志义兴良海山仁波宁贵福生龙元全国胜学祥才发武新利清飞彬富顺信子杰涛昌成康星光天达安岩中茂进林有坚和彪博诚先敬震振壮会思群豪心邦承乐绍功松善厚庆磊民友裕河哲江超浩亮政谦亨奇固之轮翰朗伯宏言若鸣朋斌梁栋维启克伦翔旭鹏泽晨辰士以建家致树炎德行时泰盛雄琛钧冠策腾楠榕风航弘";

constexpr char kWoManCharacters[] = "秀娟英华慧巧美娜静淑惠珠翠雅芝玉萍红娥玲芬芳燕彩春菊兰凤洁梅琳素云莲真环雪荣爱妹霞香月莺媛艳瑞凡佳嘉琼勤珍贞莉桂娣叶璧璐娅琦晶妍茜秋珊莎锦黛青倩婷姣婉娴瑾颖露瑶怡婵雁蓓纨仪荷丹蓉眉君琴蕊薇菁梦岚苑婕馨瑗琰韵融园艺咏卿聪澜纯毓悦昭冰爽琬茗羽希宁欣飘育滢馥筠柔竹霭凝鱼晓欢霄枫芸菲寒伊亚宜可姬舒影荔枝思丽墨";
// clang-format on

struct Grade {
  int star;
  int minTotal;
  int maxTotal;
};

// Type 0 gives 1 star and a total from 100 to 149; type 4 gives 5 stars and 300 to 360. Types
// outside the table, such as -1 or 5, also give 5 stars but start at 320.
Grade GradeOf(int type) {
  static constexpr std::array<Grade, 5> kGrades = {Grade{1, 100, 149}, Grade{2, 159, 199}, Grade{3, 200, 249},
                                                   Grade{4, 250, 299}, Grade{5, 300, 360}};
  if (type >= 0 && type < static_cast<int>(kGrades.size())) return kGrades[static_cast<std::size_t>(type)];
  return Grade{5, 320, 360};
}

std::vector<std::string> Words(const char* text) {
  std::vector<std::string> words;
  std::istringstream stream(text);
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// The list must not be empty: Between(0, -1) yields 0, which would then index an element that is
// not there.
template <class T>
const T& DrawFrom(const std::vector<T>& items) {
  return items[static_cast<std::size_t>(GameRandom::Between(0, static_cast<std::int64_t>(items.size()) - 1))];
}

// The three strengths a general's total is shared among; hit points keep hp equal to maxHp.
enum class Strength { kHp, kCommand, kBuff };

double ValueOf(const GeneralModel& general, Strength strength) {
  switch (strength) {
    case Strength::kHp:
      return general.maxHp;
    case Strength::kCommand:
      return general.command;
    case Strength::kBuff:
      return general.buff;
  }
  return 0;
}

void TakeOff(GeneralModel& general, Strength strength, int amount) {
  switch (strength) {
    case Strength::kHp:
      general.maxHp -= amount;
      // hp follows maxHp here, because Add works from hp and copies it back to maxHp.
      general.hp = general.maxHp;
      break;
    case Strength::kCommand:
      general.command -= amount;
      break;
    case Strength::kBuff:
      general.buff -= amount;
      break;
  }
}

void Add(GeneralModel& general, Strength strength, int amount) {
  switch (strength) {
    case Strength::kHp:
      general.hp += amount;
      general.maxHp = general.hp;
      break;
    case Strength::kCommand:
      general.command += amount;
      break;
    case Strength::kBuff:
      general.buff += amount;
      break;
  }
}

// The bounds are the first and last values of Strength, so a new strength needs a higher upper
// bound.
Strength DrawStrength() { return static_cast<Strength>(XUtils::GetRandomNumInt(0, 2)); }

// A giver never drops below 1: the amount shrinks to what it can spare.
int AmountTheGiverCanSpare(const GeneralModel& general, Strength giver, int wanted) {
  const double value = ValueOf(general, giver);
  // Strictly more than wanted, so that at least 1 stays with whole numbers: 11 gives 10 of 10
  // wanted, while 10 gives only 9 by the branches below.
  if (value > wanted) return wanted;
  if (giver == Strength::kBuff) {
    return value - 1 <= 0.0 ? 0 : static_cast<int>(value) - 1;
  }
  const int spare = static_cast<int>(value) - 1;
  return spare <= 0 ? 0 : spare;
}

}  // namespace

GeneralUtils::GeneralUtils()
    : xing_(SplitCharacters(kSingleSurnames)),
      lastNameMan_(SplitCharacters(kManCharacters)),
      lastNameWoMan_(SplitCharacters(kWoManCharacters)) {
  // Double surnames join the same list as the single ones, so one entry is as likely to be drawn
  // as another, whatever its length.
  for (std::string& surname : Words(kDoubleSurnames)) xing_.push_back(std::move(surname));
}

// Built on the first call; the language makes that initialisation happen once even if two threads
// arrive together.
GeneralUtils& GeneralUtils::GetInstance() {
  static GeneralUtils instance;
  return instance;
}

GeneralModel GeneralUtils::createPerson(int type) {
  GeneralUtils& utils = GetInstance();
  GeneralModel general;
  general.name = DrawsAMan() ? utils.getManName() : utils.getWoManName();
  general.level = 1;
  general.age = XUtils::GetRandomNumInt(16, 60);
  RandomGeneral(type, general);
  return general;
}

void GeneralUtils::RandomGeneral(int type, GeneralModel& general) {
  const Grade grade = GradeOf(type);
  const int total = XUtils::GetRandomNumInt(grade.minTotal, grade.maxTotal);
  general.star = grade.star;
  // Whole division drops the remainder: a total of 140 gives three shares of 46, which add up to
  // 138.
  const int share = total / 3;
  general.maxHp = share;
  general.hp = share;
  general.command = share;
  general.buff = share;
  // Ten rounds each move up to 10 points from one strength to another, so the sum stays at three
  // shares. The receiver is drawn apart from the giver and may be the same one, which leaves that
  // round without effect.
  for (int round = 0; round < 10; ++round) {
    const Strength giver = DrawStrength();
    // The amount is cut to what the giver can spare before it is taken off, and the same amount is
    // added, so no points appear or vanish.
    const int amount = AmountTheGiverCanSpare(general, giver, XUtils::GetRandomNumInt(5, 10));
    TakeOff(general, giver, amount);
    Add(general, DrawStrength(), amount);
  }
}

namespace {

// The characters of both given-name lists as one pool, men's first, without a copy of either.
class BothGivenNames {
 public:
  BothGivenNames(const std::vector<std::string>& men, const std::vector<std::string>& women)
      : men_(men), women_(women) {}
  // The highest valid index, not the size, since it serves as the upper bound of a draw.
  int Last() const { return static_cast<int>(men_.size() + women_.size()) - 1; }
  const std::string& operator[](int index) const {
    const auto at = static_cast<std::size_t>(index);
    // With 100 men's characters, index 99 is the last of them and index 100 the first of the
    // women's.
    return at < men_.size() ? men_[at] : women_[at - men_.size()];
  }

 private:
  // References only, so the lists must outlive the pool; GetName passes those of the lasting
  // instance.
  const std::vector<std::string>& men_;
  const std::vector<std::string>& women_;
};

}  // namespace

std::string GeneralUtils::GetName() {
  const GeneralUtils& utils = GetInstance();
  const BothGivenNames pool(utils.lastNameMan_, utils.lastNameWoMan_);
  // The second character is drawn first, as the names have always been drawn.
  const std::string& second = pool[XUtils::GetRandomNumInt(0, pool.Last())];
  const std::string& first = pool[XUtils::GetRandomNumInt(0, pool.Last())];
  return first + second;
}

// The draw of getSex, without its text: every computer city may recruit every day.
bool GeneralUtils::DrawsAMan() { return GameRandom::NonNegative() % 2 == 1; }

std::string GeneralUtils::getSex() const { return DrawsAMan() ? "男" : "女"; }

std::string GeneralUtils::getManName() const { return NameFrom(lastNameMan_); }

std::string GeneralUtils::getWoManName() const { return NameFrom(lastNameWoMan_); }

std::string GeneralUtils::NameFrom(const std::vector<std::string>& givenNameCharacters) const {
  std::string name = DrawFrom(xing_) + DrawFrom(givenNameCharacters);
  // An odd draw, half of them, adds a second given-name character, which may repeat the first.
  if (GameRandom::NonNegative() % 2 == 1) name += DrawFrom(givenNameCharacters);
  return name;
}

}  // namespace orvan
