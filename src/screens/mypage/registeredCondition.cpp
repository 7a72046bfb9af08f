#include "screens/mypage/registeredCondition.h"

#include <QStringList>

#include "networkutil/CodeGroup.h"
#include "networkutil/searchCondition.h"

namespace mirea {
namespace {

void addBlock(std::vector<ReviewBlock>& blocks, const QString& subject, const QString& value) {
    if (!value.isEmpty()) blocks.push_back({"【" + subject + "】", value});
}

std::vector<ReviewBlock> blocksBySphere(const CodeGroups& spheres, const QString& codes) {
    std::vector<ReviewBlock> blocks;
    for (const CodeGroup& sphere : spheres) {
        addBlock(blocks, sphere.heading, sphere.namesOf(codes));
    }
    return blocks;
}

QString rentRange(const Record& condition) {
    const Value& lower = condition[RENT_BOUNDS[0].rowKey];
    const Value& upper = condition[RENT_BOUNDS[1].rowKey];
    if (!lower["nedan"].hasValue() && !upper["nedan"].hasValue()) return {};
    return lower["text"].text() + "〜" + upper["text"].text();
}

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
        if (!fields.contains(bound.key)) continue;
        fields.set(bound.rowKey, bound.rows()[bound.positionOf(fields[bound.key])]);
        fields.remove(bound.key);
    }
    return fields;
}

Record withRentAmounts(Record condition) {
    for (const RentBound& bound : RENT_BOUNDS) {
        if (!condition.contains(bound.rowKey)) continue;
        condition.set(bound.key, condition[bound.rowKey]["nedan"]);
        condition.remove(bound.rowKey);
    }
    return condition;
}

std::vector<ReviewBlock> describeConditions(const Record& condition) {
    std::vector<ReviewBlock> blocks = blocksBySphere(areasBySphere(), condition.text("block_id"));
    addBlock(blocks, "家賃", rentRange(condition));
    addBlock(blocks, "間取り", floorPlans().namesOf(condition.text("madori_id")));
    addBlock(blocks, "その他の条件", otherConditionNames(condition));
    addBlock(blocks, "賃貸種別", rentKinds().namesOf(condition.text("kind")));
    return blocks;
}

std::vector<ReviewBlock> describeEstateNames(const Record& estates) {
    return blocksBySphere(estatesBySphere(), estates.text("danchi_id"));
}

}  // namespace mirea
