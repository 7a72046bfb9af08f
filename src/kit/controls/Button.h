#pragma once

#include "kit/controls/Image.h"
#include "kit/controls/TextRenderer.h"
#include "kit/layout/Layout.h"
#include "kit/style/PerState.h"

namespace mirea {

/// A skin with a label and an icon, each by state, that raises TRIGGERED when it is tapped.
class Button : public Control {
public:
    static constexpr std::string_view STYLE_CALL_TO_ACTION = "kit-call-to-action-button";
    static constexpr std::string_view STYLE_QUIET = "kit-quiet-button";
    static constexpr std::string_view STYLE_DANGER = "kit-danger-button";
    static constexpr std::string_view STYLE_BACK = "kit-back-button";
    static constexpr std::string_view STYLE_FORWARD = "kit-forward-button";

    enum class IconPosition { Left, Right, Top };

    explicit Button(QString label = {});

    const QString& label() const { return _label; }
    void setLabel(const QString& label) { assign(_label, label); }
    /// A look without a label hides any text that the button is given.
    void setHasLabel(bool hasLabel) { assign(_hasLabel, hasLabel); }
    void setLabelFormat(const TextFormat& format) { setLabelFormats({.up = format}); }
    void setLabelFormats(const PerState<TextFormat>& formats) { assign(_labelFormats, formats); }
    /// Lets the label wrap, onto at most `maxLines` lines.
    void setWordWrap(bool wrap, int maxLines = std::numeric_limits<int>::max());

    void setSkins(const PerState<Skin>& skins) { assign(_skins, skins); }
    void setIcons(const PerState<Skin>& icons) { assign(_icons, icons); }
    void setIconPosition(IconPosition position) { assign(_iconPosition, position); }
    /// Between icon and label. An UNBOUNDED gap pushes them to opposite edges, at least `minGap` apart.
    void setGap(qreal gap, qreal minGap = 0);
    /// Where icon and label stand when the button is larger than they are.
    void setAlign(Align align) { assign(_align, align); }
    void setVerticalAlign(Align align) { assign(_verticalAlign, align); }
    /// Keeps the down state while the touch has slid off the button.
    void setKeepsDownState(bool keeps) { _keepsDownState = keeps; }

    /// Makes a button a mere look, for a control that takes the touches itself and tells it when it is down.
    static void makePassive(Button& button) { button.setTouchable(false); }
    void setDown(bool down) { assign(_isDown, down); }

    ControlState currentState() const;
    bool canResize() const override { return _skins.up.fit != Skin::Fit::Contain && Control::canResize(); }

protected:
    std::type_index styleKind() const override { return typeid(Button); }
    void commit() override;
    qreal contentWidth() override;
    qreal contentHeight(qreal width) override;
    void layOut() override;
    void touchHandler(const Touch& touch) override;

    /// Whether the selected entries of skins, icons and formats apply.
    virtual bool looksSelected() const { return false; }
    /// The part in the icon's place, if any.
    virtual Control* iconPart();
    /// A part at the right edge, if any, and the least room between it and the rest.
    virtual Control* accessoryPart() { return nullptr; }
    virtual qreal accessoryGap() const { return 0; }

private:
    /// Icon and label in the order in which they stand, and the layout that places them.
    std::vector<Control*> mainParts();
    Layout mainLayout(qreal gap) const;
    qreal leastGap() const { return _gap == UNBOUNDED ? _minGap : _gap; }
    qreal accessoryRoom();

    QString _label;
    bool _hasLabel = true;
    PerState<TextFormat> _labelFormats;
    bool _wraps = false;
    int _maxLines = 0;
    PerState<Skin> _skins;
    PerState<Skin> _icons;
    IconPosition _iconPosition = IconPosition::Left;
    qreal _gap = 0;
    qreal _minGap = 0;
    Align _align = Align::Center;
    Align _verticalAlign = Align::Center;
    bool _keepsDownState = false;
    bool _isDown = false;

    TextRenderer* _labelRenderer = nullptr;
    Image* _iconImage = nullptr;
};

}  // namespace mirea
