/*
 * Converts a registered search condition between its server fields and the form's picker rows, and
 * turns it into review rows. `withRentRows` and `withRentAmounts` are opposite steps that touch
 * only the rent bounds and work on their own copy of the record. The review functions read the
 * form's shape, so they need rent as rows, not as bare amounts.
 */
#include "screens/mypage/registeredCondition.h"

#include <QStringList>

#include "networkutil/CodeGroup.h"
#include "networkutil/searchCondition.h"
#include "screens/forms/reviewRow.h"

namespace mirea {
namespace {

// An empty value gives an empty table, so callers can append the result without testing it.
form::Table rowUnlessEmpty(const QString& subject, const QString& value) {
    if (value.isEmpty()) return {};
    return {form::row("【" + subject + "】", value, {.end = form::End::RunsOn, .spaceAbove = 20})};
}

// Every sphere is asked about the same list of codes; one that finds no names among them adds no
// row.
form::Table rowsBySphere(const CodeGroups& spheres, const QString& codes) {
    form::Table rows;
    for (const CodeGroup& sphere : spheres) {
        rows << rowUnlessEmpty(sphere.heading, sphere.namesOf(codes));
    }
    return rows;
}

// The range is empty only when neither bound has an amount. With just one set, both texts are
// still shown, so the open side reads as its picker row does.
QString rentRange(const Record& condition) {
    const Value& lower = condition[RENT_BOUNDS[0].rowKey];
    const Value& upper = condition[RENT_BOUNDS[1].rowKey];
    if (!lower["nedan"].hasValue() && !upper["nedan"].hasValue()) return {};
    return lower["text"].text() + "〜" + upper["text"].text();
}

// The positions index the rows of `otherConditions`, so both must follow the same order.
QString otherConditionNames(const Record& condition) {
    const Records rows = otherConditions();
    QStringList names;
    for (const int position : otherConditionPositions(condition)) {
        names << rows[position].text("text");
    }
    return names.join("・");
}

}  // namespace

Record withRentRows(Record fields) {
    for (const RentBound& bound : RENT_BOUNDS) {
        // An absent bound stays absent; it is not turned into a default row.
        if (!fields.contains(bound.key)) continue;
        fields.set(bound.rowKey, bound.rows()[bound.positionOf(fields[bound.key])]);
        fields.remove(bound.key);
    }
    return fields;
}

Record withRentAmounts(Record condition) {
    for (const RentBound& bound : RENT_BOUNDS) {
        if (!condition.contains(bound.rowKey)) continue;
        // The amount has to be read out of the row before the row is removed.
        condition.set(bound.key, condition[bound.rowKey]["nedan"]);
        condition.remove(bound.rowKey);
    }
    return condition;
}

form::Table conditionReview(const Record& condition) {
    form::Table rows = rowsBySphere(areasBySphere(), condition.text("block_id"));
    rows << rowUnlessEmpty("家賃", rentRange(condition));
    rows << rowUnlessEmpty("間取り", floorPlans().namesOf(condition.text("madori_id")));
    rows << rowUnlessEmpty("その他の条件", otherConditionNames(condition));
    rows << rowUnlessEmpty("賃貸種別", rentKinds().namesOf(condition.text("kind")));
    return form::headedRows("条件で登録する", rows);
}

form::Table estateNamesReview(const Record& estates) {
    return form::headedRows("物件名で登録する", rowsBySphere(estatesBySphere(), estates.text("danchi_id")));
}

}  // namespace mirea
