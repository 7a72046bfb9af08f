#include "kit/controls/TextInput.h"

#include "kit/display/Stage.h"
#include "platform/guarded.h"

namespace mirea {
namespace {

/// What shows above and below an input that has been scrolled into view.
constexpr qreal REVEAL_MARGIN = 20;
/// Marks an input and its editor. A cast cannot tell them, as it would crash on one of the web engine's items.
constexpr auto IS_INPUT = "isInput";

/// Whether the end of a touch that `grabber` holds leaves the focus alone: it goes to an input, or it has scrolled.
bool keepsFocus(const QObject* grabber) {
    return grabber && (grabber->property(IS_INPUT).toBool() || grabber->property("dragging").toBool());
}

}  // namespace

TextInput::TextInput(QString text) : _text(std::move(text)) {
    setTouchable(true);
    setProperty(IS_INPUT, true);
}

void TextInput::setText(const QString& text) {
    const bool changes = text != this->text();
    _text = text;
    if (_editor) _editor->setText(text);
    invalidate();
    if (changes) dispatchEvent(CHANGE);
}

void TextInput::setMultiline(bool multiline) {
    if (multiline == (_scroller != nullptr)) return;
    if (_editor) {
        _text = _editor->text();
        std::exchange(_editor, nullptr)->dispose();
    }
    if (_scroller) std::exchange(_scroller, nullptr)->dispose();
    if (multiline) _scroller = &addPart<ScrollContainer>();
    invalidate();
}

ControlState TextInput::currentState() const {
    return !isEnabled() ? ControlState::Disabled : isFocused() ? ControlState::Focused : ControlState::Up;
}

void TextInput::commit() {
    if (!_editor) createEditor();
    _editor->setEditable(_isEditable && isEnabled());
    _editor->setRestrict(_restrict);
    _editor->setFormat(_formats.pick(currentState()));
    setBackgroundSkin(_skins.pick(currentState()));
    commitIcon();
    commitPrompt();
}

qreal TextInput::contentHeight(qreal width) {
    return std::max(_editor->heightForWidth(width - iconRoom()), _icon ? _icon->preferredSize().height() : 0);
}

void TextInput::layOut() {
    const QRectF room = contentRect().adjusted(iconRoom(), 0, 0, 0);
    const VerticalLayout line{.align = Align::Stretch, .verticalAlign = _scroller ? Align::Start : Align::Center};
    if (Control* icon = _icon) placeItems(HorizontalLayout{.verticalAlign = Align::Center}, {&icon, 1}, contentRect());
    if (Control* prompt = _promptRenderer) placeItems(line, {&prompt, 1}, room);
    if (Control* editor = _editor; !_scroller) {
        placeItems(line, {&editor, 1}, room);
    } else {
        _scroller->place(room);
    }
}

void TextInput::touchHandler(const Touch& touch) {
    if (touch.phase == Touch::Phase::Ended && touch.inside) _editor->focusAt(mapToItem(_editor, touch.position));
}

bool TextInput::eventFilter(QObject* /*watched*/, QEvent* event) {
    // This comes before the control under the touch hears of it, so a button's handler reads the finished text.
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::TouchEnd) {
        auto& release = static_cast<QPointerEvent&>(*event);
        if (_editor && !keepsFocus(release.exclusiveGrabber(release.point(0)))) _editor->clearFocus();
    }
    return false;
}

void TextInput::createEditor() {
    _editor = _scroller ? &_scroller->add<TextEditor>(true) : &addPart<TextEditor>(false);
    _editor->setProperty(IS_INPUT, true);
    _editor->setAnchors(Anchors::fill());
    // The font first: a text set before it would be laid out once more, in the default font and its fallbacks.
    _editor->setFormat(_formats.pick(currentState()));
    _editor->setText(_text);
    _editor->onChange(this, &TextInput::editorChanged);
    _editor->addEventListener(TextEditor::FOCUS_CHANGE, this, &TextInput::focusChanged);
    _editor->addEventListener(TextEditor::CARET_CHANGE, this, &TextInput::caretChanged);
}

void TextInput::editorChanged() {
    invalidate();
    dispatchEvent(CHANGE);
}

void TextInput::commitIcon() {
    const Skin& icon = _icons.pick(currentState());
    if (!_icon && !icon.isEmpty()) _icon = &addPart<Image>();
    if (_icon) _icon->setBackgroundSkin(icon);
}

void TextInput::commitPrompt() {
    if (!_promptRenderer && _prompt.isEmpty()) return;
    if (!_promptRenderer) _promptRenderer = &addPart<TextRenderer>();
    _promptRenderer->setFormat(_promptFormats.pick(currentState()));
    _promptRenderer->setText(_prompt);
    _promptRenderer->setShown(_editor->isEmpty() && !_editor->isComposing());
}

void TextInput::focusChanged() {
    Stage& stage = Stage::current();
    if (isFocused()) {
        stage.window()->installEventFilter(this);
        stage.addEventListener(Stage::KEYBOARD_CHANGE, this, &TextInput::reveal);
    } else {
        stage.window()->removeEventFilter(this);
        stage.removeEventListeners(this);
    }
    caretChanged();
}

void TextInput::caretChanged() {
    invalidate();
    // The leaf is in the middle of an edit, and has yet to set its lines.
    QMetaObject::invokeMethod(
        this, [this] { guarded([this] { reveal(); }); }, Qt::QueuedConnection);
}

void TextInput::reveal() {
    if (!isFocused()) return;
    Stage& stage = Stage::current();
    stage.validate();
    if (_scroller) _scroller->scrollIntoView(*_editor, _editor->caretRect());
    // Of a box that may be higher than the room there is, the caret's line is what has to show.
    const bool isTall = height() > Stage::HEIGHT / 4;
    const QRectF area = isTall ? mapRectFromItem(_editor, _editor->caretRect()) : boundingRect();
    stage.reveal(*this, area.adjusted(0, -REVEAL_MARGIN, 0, REVEAL_MARGIN));
}

}  // namespace mirea
