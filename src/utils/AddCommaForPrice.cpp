#include "utils/AddCommaForPrice.h"

namespace mirea {

QString AddCommaForPrice::addComma(QString text) {
    qsizetype digitsAfter = 0;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const bool isDigit = text.at(i) >= '0' && text.at(i) <= '9';
        if (isDigit && digitsAfter > 0 && digitsAfter % 3 == 0) text.insert(i + 1, ',');
        digitsAfter = isDigit ? digitsAfter + 1 : 0;
    }
    return text;
}

}  // namespace mirea
