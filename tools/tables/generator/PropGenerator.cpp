/*
 * Describes the dataProp module, whose tables are copied from the design except for "lottery",
 * which is sorted and regrouped by quality.
 */
#include "tables/generator/Generator.h"

#include <algorithm>
#include <limits>
#include <map>

namespace orbilune::tables {

namespace {

/// Rows without an `order` come last.
double placeInDraw(const std::pair<int, Record>& prize)
{
    return prize.second.optionalNumber("order").value_or(std::numeric_limits<double>::infinity());
}

/// Regroups the prizes by quality. Each list runs by `order`, then by equipment id.
ScriptTable lotteryTable(const Record& group)
{
    auto prizes = group.record("lottery").rows();
    // The stable sort keeps prizes with equal or absent `order` in the sequence that rows() gave.
    std::ranges::stable_sort(prizes, {}, placeInDraw);

    std::map<int, ScriptTable> lists;
    for (const auto& [id, prize] : prizes) {
        ScriptTable entry = copyFields(prize, {"probability"});
        // The place in a list no longer tells which prize it is, so the id becomes a field.
        entry.set("id", static_cast<double>(id));
        // The first prize of a quality creates its list. Prizes 5 and 7 of quality 2 with orders 2
        // and 1 end up as 7, 5.
        lists[prize.integer("quality")].append(std::move(entry));
    }

    ScriptTable out;
    for (auto& [quality, list] : lists)
        out.set(static_cast<double>(quality), std::move(list));
    return out;
}

} // namespace

Generator propGenerator()
{
    // The lottery getters take no id and hand out a clone of the complete table.
    constexpr auto whole = ModuleTable::Getter::whole;
    return {.module = "dataProp",
            .designGroup = "prop",
            .tables = {{"playerEquip"},
                       {"prop"},
                       {"upgrade"},
                       {"equimentUp"},
                       {"reward"},
                       {"shop"},
                       {.name = "lottery", .build = lotteryTable, .getter = whole},
                       {.name = "lottery2", .getter = whole},
                       {"equimentReward"}},
            .emptyLineBeforeGetters = false};
}

} // namespace orbilune::tables
