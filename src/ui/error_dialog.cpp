/*
 * Builds the modal error dialog from ErrorDialogContent. It shows a warning icon, the message in a
 * larger bold label, the position in a fixed-width tinted box, and four buttons. Each choice
 * button records its choice and accepts the dialog. ask runs the dialog with exec and returns the
 * recorded choice, which stays Close when the window is dismissed any other way. Copy only puts
 * the position text on the clipboard and leaves the dialog open.
 */
#include "ui/error_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace pinwright::ui {

namespace {

QString local_text(const std::string& text) { return QString::fromLocal8Bit(text.data(), static_cast<int>(text.size())); }

// Buttons made here are not auto-default, so Enter goes only to the button set as default.
QPushButton* make_button(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

ErrorDialog::ErrorDialog(const ErrorDialogContent& content, QWidget* parent) : QDialog(parent)
{
    setObjectName("ErrorDialog");
    setWindowTitle("Error Message");
    setModal(true);

    auto* icon = new QLabel(this);
    const int icon_size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    // The icon takes the style's message-box icon size, so it matches the platform's own message
    // boxes.
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(icon_size, icon_size));
    icon->setAlignment(Qt::AlignTop);

    message_ = new QLabel(local_text(content.message), this);
    message_->setObjectName("messageLabel");
    message_->setWordWrap(true);
    // As plain text, characters such as "<" in sketch code show as written instead of being read
    // as markup.
    message_->setTextFormat(Qt::PlainText);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont message_font = message_->font();
    message_font.setBold(true);
    // The message font is 10% larger than the label's default.
    message_font.setPointSizeF(message_font.pointSizeF() * 1.1);
    message_->setFont(message_font);

    position_ = new QLabel(local_text(content.position), this);
    position_->setObjectName("positionLabel");
    position_->setWordWrap(true);
    position_->setTextFormat(Qt::PlainText);
    position_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    position_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    position_->setStyleSheet("QLabel { background: #fbf6d9; border: 1px solid #e3d9a5; border-radius: 3px;"
                             " padding: 6px; color: #222; }");

    auto* texts = new QVBoxLayout;
    texts->setSpacing(10);
    texts->addWidget(message_);
    texts->addWidget(position_);
    texts->addStretch(1);

    auto* top = new QHBoxLayout;
    top->setSpacing(14);
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);

    copy_ = make_button("Copy", "copyButton", this);
    skip_all_ = make_button("Skip All", "skipAllButton", this);
    exit_ = make_button("Exit Simulator", "exitButton", this);
    close_ = make_button("Close", "closeButton", this);
    // Close is the only default button, so Enter chooses Close.
    close_->setDefault(true);
    close_->setAutoDefault(true);
    copy_->setToolTip("Copy the line position to the clipboard");
    skip_all_->setToolTip("Close, and ignore further errors (Errors Enabled off)");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy_);
    buttons->addStretch(1);
    buttons->addWidget(skip_all_);
    buttons->addWidget(exit_);
    buttons->addWidget(close_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->setSpacing(16);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    connect(close_, &QPushButton::clicked, this, [this] { choose(ErrorDialogChoice::Close); });
    connect(skip_all_, &QPushButton::clicked, this, [this] { choose(ErrorDialogChoice::SkipAll); });
    connect(exit_, &QPushButton::clicked, this, [this] { choose(ErrorDialogChoice::ExitSimulator); });
    connect(copy_, &QPushButton::clicked, this, &ErrorDialog::copy_position);

    setMinimumWidth(460);
    // The width starts at 560 and the height at what the layout prefers for the texts given.
    resize(560, sizeHint().height());
    close_->setFocus();
}

void ErrorDialog::choose(ErrorDialogChoice choice)
{
    choice_ = choice;
    // accept() ends the exec() loop in ask, which then reads choice_.
    accept();
}

void ErrorDialog::copy_position()
{
    QApplication::clipboard()->setText(position_->text());
}

ErrorDialogChoice ErrorDialog::ask(const ErrorDialogContent& content, QWidget* parent)
{
    // The dialog lives on the stack, so it is destroyed once the choice has been read.
    ErrorDialog dialog(content, parent);
    dialog.exec();
    return dialog.choice();
}

}  // namespace pinwright::ui
