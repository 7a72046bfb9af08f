#include "screens/forms/formTexts.h"

namespace mirea::form {

QStringList textsOf(const Record& record, Keys keys) {
    QStringList texts;
    for (const std::string_view key : keys) {
        texts << record.text(key);
    }
    return texts;
}

QString licenseNumber(const Record& agent) {
    return "(" + agent.text("licenseNum1") + ")" + agent.text("licenseNum2");
}

QStringList associations(const Record& agent) {
    QStringList labels = textsOf(agent, {"association1", "association2"});
    labels.removeAll(QString());
    return labels;
}

}  // namespace mirea::form
