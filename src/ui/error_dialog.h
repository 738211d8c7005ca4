#pragma once
// The modal error dialog: the message, the place in the sketch, and the
// choices Close, Skip All and Exit Simulator; Copy puts the place on the clipboard.

#include "engine/host.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace pinwright::ui {

class ErrorDialog : public QDialog {
    Q_OBJECT
public:
    explicit ErrorDialog(const ErrorDialogContent& content, QWidget* parent = nullptr);

    // Shows the dialog modally and returns what the user chose; closing the
    // window any other way counts as Close.
    static ErrorDialogChoice ask(const ErrorDialogContent& content, QWidget* parent);

    ErrorDialogChoice choice() const { return choice_; }

    QLabel* message_label() const { return message_; }
    QLabel* position_label() const { return position_; }
    QPushButton* close_button() const { return close_; }
    QPushButton* skip_all_button() const { return skip_all_; }
    QPushButton* exit_button() const { return exit_; }
    QPushButton* copy_button() const { return copy_; }

private:
    void choose(ErrorDialogChoice choice);
    void copy_position();

    ErrorDialogChoice choice_ = ErrorDialogChoice::Close;
    QLabel* message_ = nullptr;
    QLabel* position_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* skip_all_ = nullptr;
    QPushButton* exit_ = nullptr;
    QPushButton* copy_ = nullptr;
};

}  // namespace pinwright::ui
