#pragma once

#include "support/app/AppDriver.h"

namespace mirea {

/// The user of a launched app, on the way through the application form and the personal-information form. A `caption`
/// is the text above a question.
class Applicant {
public:
    explicit Applicant(AppDriver& app) : _app(app) {}

    // An application

    /// Opens the unit from a notification, and presses its button for applying.
    void openApplication(const QString& unitId = "1");
    /// Both answer every question of their form, and ask for a viewing on the first day at 10:00.
    void fillApplication();
    void fillAgentApplication();
    /// The whole way of a general user to the review.
    void reviewApplication(const QString& unitId = "1");

    // The personal information

    void openPersonalInfo();
    /// Both choose their mode and answer every question of it.
    void fillPersonalInfo();
    void fillAgentInfo();
    /// The whole way to the agent's review.
    void reviewAgentInfo();

    // Single steps

    /// Types one text into each of the question's inputs.
    void enter(const QString& caption, const QStringList& texts);
    void choose(const QString& caption, const QString& label);
    void pick(const QString& caption, const QString& item);
    /// Wishes for a viewing on the first day that is offered.
    void askForViewing(const QString& slot);
    void writeNotes(const QString& text);
    void confirm() { _app.tap("custom_footer_confim_button"); }
    void send() { _app.tap("custom_footer_send_data_button"); }

    // Reading

    /// The question's controls of type T.
    template <class T>
    std::vector<T*> controls(const QString& caption) {
        return _app.all<T>(&_app.find<LayoutGroup>(caption));
    }
    /// What the form holds, from top to bottom: the texts of inputs and notes, and the labels of what is chosen.
    QStringList entries();
    /// The rows of a review, each as its texts joined by "|".
    QStringList reviewRows();
    /// From the bottom of one text to the top of another, which stands below it.
    qreal spaceBetween(const QString& upper, const QString& lower) {
        return _app.frameOf(_app.find(lower)).top() - _app.frameOf(_app.find(upper)).bottom();
    }
    /// Leaves pictures of the page from its top to its bottom, numbered after `name`.
    void screenshotPage(const QString& name);

private:
    void enterName();
    void enterPersonalAnswers();
    void enterWishes();

    AppDriver& _app;
};

}  // namespace mirea
