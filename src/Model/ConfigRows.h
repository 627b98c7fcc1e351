#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/Numbers.h"

namespace game {

class Value;

struct ItemRow {
    Int itemid = 0;
    std::string name;
    Int type = 0;
    Int imgs = 0;  ///< The number of its icon.
    std::string desc;

    static ItemRow from(const Value& record);
};

/// An equipment template.
struct EquipRow {
    Int eid = 0;
    std::string ename;
    Int lv = 0;
    Int etype = 0;
    Int ejob = 0;  ///< 0 fits every class.
    Int picindex = 0;
    Int p1 = 0;
    Int p2 = 0;
    double p1min = 0;
    double p1max = 0;
    double p2min = 0;
    Int star = 0;
    Int uplv = 0;

    static EquipRow from(const Value& record);
};

/// A skill or a medal skill.
struct SkillRow {
    Int sid = 0;
    std::string sname;
    Int slv = 0;  ///< The player level that unlocks it.
    Int sjob = 0;
    Int mp = 0;
    std::string tips;
    std::string seniorvalue;  ///< Of a medal skill, one property and its value.
    Int buffid = 0;

    static SkillRow from(const Value& record);
};

struct MapRow {
    Int mid = 0;
    std::string mname;
    Int wid = 0;    ///< Its world.
    Int minlv = 0;  ///< One less than the level of its monsters.
    double rate = 0;
    bool isFirst = false;  ///< It opens its world.

    static MapRow from(const Value& record);
};

struct LevelRow {
    Int lv = 0;
    Int allexp = 0;  ///< The total experience at which the level starts.
    Int maxexp = 0;  ///< The total experience that reaches the next level.

    static LevelRow from(const Value& record);
};

struct VipRow {
    Int vip = 0;
    Int pay = 0;  ///< The gems bought in total that reach it.
    Int quickpve = 0;
    Int buypvb = 0;
    Int buycoin = 0;
    Int element = 0;
    Int shopstar = 0;
    Int plv = 0;  ///< The tier of companion training.
    Int boxid = 0;
    Int clubdonate = 0;
    Int pvtquick = 0;
    Int pvbquick = 0;
    Int clubboss = 0;

    static VipRow from(const Value& record);
};

struct TitleRow {
    Int chid = 0;
    std::string name;
    Int type = 0;  ///< Its quality, 2 to 4.
    std::string tips;

    static TitleRow from(const Value& record);
};

/// A floor of the sky tower.
struct TowerRow {
    Int tid = 0;
    Int tlv = 0;  ///< The difficulty, 1 to 3.
    std::string name;
    Int picindex = 0;
    std::string skill;  ///< Skill ids joined by commas.
    std::string tips;
    Int item1 = 0;
    Int item2 = 0;
    Int item3 = 0;

    Int floor() const { return tid % 1000; }

    static TowerRow from(const Value& record);
};

/// The tier of the day's gold purchases number `min` to `max`.
struct BuyCoinRow {
    Int min = 0;
    Int max = 0;
    double coin = 0;  ///< Gold for each player level.
    Int price = 0;

    static BuyCoinRow from(const Value& record);
};

struct GemRow {
    Int itemid = 0;
    std::string name;
    Int type = 0;  ///< The property that it raises.
    double value = 0;
    Int needid = 0;  ///< The further gem that an upgrade consumes, 0 for none.
    Int count = 0;
    Int coin = 0;
    Int maxluck = 0;
    Int downto = 0;  ///< The gem that dissolving gives.
    Int downnum = 0;

    static GemRow from(const Value& record);
};

struct ClubSkillRow {
    Int sid = 0;
    std::string sname;
    std::string sinfo;
    Int score = 0;
    Int coin = 0;
    Int needcslv = 0;   ///< The academy level needed.
    double svalue = 0;  ///< The effect in ten-thousandths.

    static ClubSkillRow from(const Value& record);
};

/// The guardian boss of a map and the monsters that it leads. Only a server needs it.
struct GuardianRow {
    Int mid = 0;
    std::string name;
    std::string minion;
    Int picindex = 0;

    static GuardianRow from(const Value& record);
};

struct WorldRow {
    Int wid = 0;

    static WorldRow from(const Value& record);
};

struct ElementRow {
    Int eid = 0;
    Int ulv = 0;
    Int count = 0;  ///< The shards that the step to this level costs.
    Int coin = 0;
    std::string svalue;  ///< A property string.

    static ElementRow from(const Value& record);
};

struct BuffRow {
    Int bid = 0;
    std::string bname;
    Int debuff = 0;                            ///< 1 weakens, 2 strengthens, any other value is not shown.
    std::string bvalue;                        ///< The values of a medal skill, joined by commas.
    std::array<std::string, 5> bvalueByGrade;  ///< The same for skill grades 1 to 5.

    static BuffRow from(const Value& record);
};

struct EnchantRow {
    Int etype = 0;
    Int type = 0;  ///< The enchanted property.
    std::string des;
    std::vector<Int> lvArr;  ///< Hundredths of a percent, level 1 first.

    /// 0 for a level that the row lacks.
    Int valueAt(Int enclv) const { return enclv >= 1 && enclv <= std::ssize(lvArr) ? lvArr[enclv - 1] : 0; }

    static EnchantRow from(const Value& record);
};

/// A daily task.
struct TaskRow {
    Int tid = 0;
    std::string name;
    std::string des;
    Int devote = 0;  ///< Activity points for each completion.
    Int maxnum = 0;

    static TaskRow from(const Value& record);
};

struct PropertyRow {
    Int nid = 0;
    std::string name;
    Int ntype = 0;      ///< 1 a whole number, 2 hundredths of a percent.
    double nvalue = 0;  ///< What one artifact tier adds.
    std::string des;

    static PropertyRow from(const Value& record);
};

}  // namespace game
