#pragma once

#include "kit/controls/Label.h"
#include "kit/controls/PanelScreen.h"
#include "screens/ScreenList.h"

namespace mirea {

/// The base of every screen: a header, a scrolling column and a footer with the back button and an action button.
///
/// Every override calls the base first, but `button_triggerdHandeler`, which calls it last. A screen that a jump is
/// only passing through (`_isJump`) builds nothing beyond its header and footer, and sends nothing.
class AbstractSC : public PanelScreen {
protected:
    static constexpr qreal CONTENT_GAP = 40;

    void initialize() override;
    virtual void implementsHeaderElements();
    virtual void implementsFooterElements();
    /// Clicks, and raises the event of a navigation button, such as the back button. Does nothing without an event.
    virtual void button_triggerdHandeler(const Event& event);
    /// Whether a search refinement is held. Shows "Error：0006" when none is.
    static bool isExistScreenListSearchObj();

    // For the header
    /// Shows the title. `extraStyleName` changes its size.
    void setTitle(const QString& title, std::string_view extraStyleName = {});
    /// Shows the title after a picture of the app's atlas.
    void setTitleWithIcon(std::string_view icon, const QString& title);
    /// Shows a title of that style over a note. Gives the note's label.
    Label& setTitleWithNote(std::string_view titleStyleName, const QString& title, std::string_view noteStyleName,
                            const QString& note);

    // For the footer
    /// Gives the right button its look, and makes it report to `button_triggerdHandeler`.
    void useRightButton(std::string_view styleName);
    void removeRightButton();
    void removeBackButton();
    /// Makes the footer the higher band that holds the My page button.
    void raiseFooter();

    // For the content
    /// Makes a button that reports to `button_triggerdHandeler`.
    Button& addButton(LayoutGroup& parent, std::string_view styleName, const QString& label = {});
    /// The same, for a button that only leads to another screen: the base handler raises `event` for it.
    Button& addNavigationButton(LayoutGroup& parent, std::string_view styleName, std::string_view event,
                                const QString& label = {});
    /// Adds a column 90 % as wide as the screen, whose items are as wide as it is.
    LayoutGroup& addColumn(qreal gap = 0);
    /// Lets the content begin right below the header.
    void removeTopPadding();

    LayoutGroup* _headerCenterItems = nullptr;
    /// Hidden until it is given a title.
    Label* _titleLabelInHeaderCenterItems = nullptr;
    LayoutGroup* _headerLeftItems = nullptr;
    LayoutGroup* _headerRightItems = nullptr;
    LayoutGroup* _footerCenterItems = nullptr;
    LayoutGroup* _footerLeftItems = nullptr;
    Button* _backBtnInFooterLeftItems = nullptr;
    LayoutGroup* _footerRightItems = nullptr;
    Button* _utilBtnFooterRightItems = nullptr;
    bool _isJump = false;
    /// Says that there are no units. It is the first of the content, and hidden until a list shows it.
    LayoutGroup* _noArticleNumLabelGroup = nullptr;

private:
    std::map<const EventDispatcher*, std::string_view> _eventOfButton;
};

}  // namespace mirea
