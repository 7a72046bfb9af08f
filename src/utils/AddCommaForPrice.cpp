/*
 * Builds the text backwards, so that digits are counted from the right, and reverses it at the
 * end.
 */
#include "utils/AddCommaForPrice.h"

#include <algorithm>

namespace mirea {

QString AddCommaForPrice::addComma(const QString& text) {
    if (text.isEmpty()) return text;
    QString backwards;
    qsizetype digitsAfter = 0;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const bool isDigit = text.at(i) >= '0' && text.at(i) <= '9';
        // "1234567" is collected as "765,432,1", which reverses to "1,234,567".
        if (isDigit && digitsAfter > 0 && digitsAfter % 3 == 0) backwards += ',';
        backwards += text.at(i);
        // Any other character ends the run and restarts the count.
        digitsAfter = isDigit ? digitsAfter + 1 : 0;
    }
    std::ranges::reverse(backwards);
    return backwards;
}

}  // namespace mirea
