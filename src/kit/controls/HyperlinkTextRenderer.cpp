#include "kit/controls/HyperlinkTextRenderer.h"

#include <QRegularExpression>

#include "kit/display/shortened.h"
#include "platform/Device.h"

namespace mirea {
namespace {

/// The value of Text.StyledText.
constexpr int STYLED_TEXT = 4;
constexpr QRgb LINK_COLOR = 0x0B4FB3;

/// The address in the attributes of an "a" tag, or "".
QString addressIn(const QString& attributes) {
    static const QRegularExpression href(R"(href=(["'])(.+?)\1)");
    return href.match(attributes).captured(2);
}

/// A tag as the leaf is given it. An address is encoded, so that no character of it is read as mark-up.
QString shownTag(const QString& slash, const QString& name, const QString& attributes) {
    // "b" is not among them: the lightest built-in font is bold already.
    static const QStringList known{"a", "br", "font", "i", "p", "u"};
    if (!known.contains(name)) return {};
    if (name != "a" || !slash.isEmpty()) return '<' + slash + name + attributes + '>';
    const QString address = addressIn(attributes);
    return address.isEmpty() ? QString() : "<a href=\"" + QUrl::toPercentEncoding(address) + "\">";
}

/// Whether a tag draws something of its own, a line break, where the others only start or end a look.
bool drawsItself(const QString& name) {
    return name == "br" || name == "p";
}

/// Words as the leaf is given them, of which the first `room` characters are drawn. What the cut splits is left out
/// whole: a character as the user sees it, or an entity. An "&" that begins no entity stands for itself, and is
/// encoded: the leaf would read it as the start of one, and swallow the rest of the text if neither ";" nor a space
/// follows.
QString shownWords(const QString& words, qsizetype room) {
    static const QRegularExpression ampersand("&(?:(?:[A-Za-z][A-Za-z0-9]*|#[0-9]+|#[Xx][0-9A-Fa-f]+);)?");
    QString shown;
    qsizetype end = graphemeCut(words, room);
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : ampersand.globalMatch(words)) {
        if (match.capturedStart() >= end) break;
        shown += QStringView(words).sliced(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        if (match.capturedLength() == 1) {
            shown += "&amp;";
        } else if (match.capturedEnd() <= end) {
            shown += match.capturedView();
        } else {
            end = copied = match.capturedStart();
        }
    }
    shown += QStringView(words).sliced(copied, end - copied);
    return shown.replace('<', "&lt;");
}

/// What the leaf is given of a text, and whether it leaves out something that would be drawn.
struct Drawn {
    QString text;
    bool isPartial = false;
};

Drawn drawnOf(const QString& html) {
    static const QRegularExpression tagOrText(R"(<(/?)(\w+)([^<>]*)>|<?[^<]+|<)");
    QString shown;
    QString address;
    // Of a runaway text only the beginning is drawn, each tag taking room as a character does. Its last words may be
    // cut short, but never a tag, so that a link keeps its whole address.
    qsizetype room = SHORTENED_LENGTH;
    for (const QRegularExpressionMatch& piece : tagOrText.globalMatch(html)) {
        const bool isTag = piece.hasCaptured(2);
        if (room <= 0) {
            // A tag that is left open closes by itself. A "…" stands only for what would draw something.
            if (isTag && !drawsItself(piece.captured(2))) continue;
            return {shown + "…", true};
        }
        if (isTag) {
            if (piece.captured(2) == "a") address = addressIn(piece.captured(3));
            shown += shownTag(piece.captured(1), piece.captured(2), piece.captured(3));
            --room;
            continue;
        }
        const QString words = piece.captured();
        // An address that is its own link text holds no entities, whatever follows an "&" in it.
        shown += words == address ? words.left(graphemeCut(words, room)).toHtmlEscaped() : shownWords(words, room);
        if (words.size() > room) return {shown + "…", true};
        room -= words.size();
    }
    return {shown};
}

}  // namespace

HyperlinkTextRenderer::HyperlinkTextRenderer() {
    leaf().setProperty("textFormat", STYLED_TEXT);
    leaf().setProperty("linkColor", QColor(LINK_COLOR));
    setTouchable(true);
}

bool HyperlinkTextRenderer::drawsInPart(const QString& text) {
    return drawnOf(text).isPartial;
}

QString HyperlinkTextRenderer::leafText() const {
    return drawnOf(text()).text;
}

void HyperlinkTextRenderer::touchHandler(const Touch& touch) {
    if (touch.phase != Touch::Phase::Ended || !touch.inside) return;
    const QPointF point = mapToItem(&leaf(), touch.position);
    QString link;
    QMetaObject::invokeMethod(&leaf(), "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(double, point.x()),
                              Q_ARG(double, point.y()));
    if (!link.isEmpty()) Device::current().openUrl(QUrl::fromPercentEncoding(link.toUtf8()));
}

}  // namespace mirea
