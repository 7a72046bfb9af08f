#include "utils/CheckUrlUtil.h"

namespace mirea {

const QRegularExpression& CheckUrlUtil::addressPattern() {
    // Ignoring case would also let in the two letters outside ASCII that fold to "s" and "k".
    static const QRegularExpression pattern(
        "((?:[Hh][Tt][Tt][Pp][Ss]?|[Ff][Tt][Pp])://[A-Za-z0-9+$;?.%,!#~*/:@&=_-]+)");
    return pattern;
}

QString CheckUrlUtil::CheckUrlLink(QString text) {
    return text.replace(addressPattern(), R"(<u><a href="\1" target="_blank">\1</a></u>)");
}

}  // namespace mirea
